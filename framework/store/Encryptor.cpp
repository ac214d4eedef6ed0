#include "framework/store/Encryptor.h"

#include "engine/formats/Crypto.h"
#include "engine/formats/Rijndael.h"
#include "framework/modules/QGUtility.h"
#include "framework/store/VaultraConfig.h"
#include "framework/store/VaultraUtils.h"

namespace QuorvaneGames::VaultraModule::Encryptor {
namespace {

constexpr std::size_t kKeyBytes = Keysize / 8;

Engine::Rijndael CipherFor(std::string_view salt) {
    const Engine::Ref<VaultraConfig> config = Fenwark::QGUtility::LoadConfig<VaultraConfig>();
    if (!config) throw Engine::CryptoError("Config/VaultraConfig.json, which holds the pass phrase, is missing");
    return Engine::Rijndael(Engine::Pbkdf2Sha1(config->KEY_PHRASE, salt, DerivationIterations, kKeyBytes));
}

}  // namespace

std::string Encrypt(std::string_view plainBytes) {
    const std::string salt = Generate256BitsOfRandomEntropy();
    const std::string iv = Generate256BitsOfRandomEntropy();
    return salt + iv + CipherFor(salt).EncryptCbc(iv, plainBytes);
}

std::string Decrypt(std::string_view encryptedBytes) {
    if (encryptedBytes.size() < 2 * kKeyBytes) throw Engine::CryptoError("The blob ends within its salt and IV");
    const std::string_view salt = encryptedBytes.substr(0, kKeyBytes);
    const std::string_view iv = encryptedBytes.substr(kKeyBytes, kKeyBytes);
    return CipherFor(salt).DecryptCbc(iv, encryptedBytes.substr(2 * kKeyBytes));
}

std::string EncryptText(std::string_view plainText) {
    return Engine::ToBase64(Encrypt(plainText));
}

std::string DecryptText(std::string_view encryptedText) {
    return Decrypt(VaultraUtils::BlobFromBase64(encryptedText));
}

std::string Generate256BitsOfRandomEntropy() {
    return Engine::RandomBytes(kKeyBytes);
}

}  // namespace QuorvaneGames::VaultraModule::Encryptor
