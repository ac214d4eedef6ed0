#pragma once

#include <string>
#include <string_view>

/// The stores' blob: a salt, an IV, and the plaintext under Rijndael (256-bit block, CBC, PKCS7) with a key derived
/// from the pass phrase of `VaultraConfig`. Bytes travel in strings.
namespace QuorvaneGames::VaultraModule::Encryptor {

/// In bits, of the key, the salt and the IV alike.
inline constexpr int Keysize = 256;
inline constexpr int DerivationIterations = 1000;

/// Under a new salt and IV each time.
std::string Encrypt(std::string_view plainBytes);
/// Throws `Engine::CryptoError` for a blob that is cut short or whose padding is wrong.
std::string Decrypt(std::string_view encryptedBytes);

// The same, with the blob as Base64 text.
std::string EncryptText(std::string_view plainText);
std::string DecryptText(std::string_view encryptedText);

std::string Generate256BitsOfRandomEntropy();

}  // namespace QuorvaneGames::VaultraModule::Encryptor
