/*
 * Checks the Rijndael cipher, its chained mode, key derivation, Base64 and MD5 against known
 * results and a stored sample. The sample begins with one block of salt and one of initialization
 * vector, followed by the sealed text.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/formats/Crypto.h"
#include "engine/formats/Rijndael.h"
#include "engine/platform/Files.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

// The block is 32 bytes long, as the 64 hex digits below show, and the tests use the same length
// for key, salt and vector.
constexpr std::size_t kSize = Rijndael::kBlockSize;

TEST(Rijndael, EncryptsTheKnownBlock) {
    std::string key(kSize, '\0');
    std::iota(key.begin(), key.end(), '\0');
    Rijndael::Block plain;
    for (std::size_t i = 0; i < kSize; ++i) plain[i] = static_cast<std::uint8_t>(i % 16 * 0x11);

    const Rijndael::Block sealed = Rijndael(key).EncryptBlock(plain);

    EXPECT_EQ(ToHex(std::string(sealed.begin(), sealed.end())),
              "86632a22a5f7f50f4f254acd6ea413dc1dbffa33cf7f0aa7f1a0c605464ab0bd");
    EXPECT_EQ(Rijndael(key).DecryptBlock(sealed), plain);
}

TEST(Rijndael, OpensAndResealsTheSampleStore) {
    const std::string blob = Files().Read(Testing::TestData("store.vaultra"), Testing::kAnyFileSize).value();
    const std::string plain = Files().Read(Testing::TestData("store.plain"), Testing::kAnyFileSize).value();
    std::string phrase;
    // Makes 100 characters, more than the 64 bytes of a SHA-1 block, so the HMAC inside the
    // derivation has to hash the phrase first.
    for (int i = 0; i < 10; ++i) phrase += "Sample0123";
    const Rijndael cipher(Pbkdf2Sha1(phrase, blob.substr(0, kSize), 1000, kSize));
    const std::string iv = blob.substr(kSize, kSize);

    EXPECT_EQ(cipher.DecryptCbc(iv, blob.substr(2 * kSize)), plain);
    EXPECT_EQ(cipher.EncryptCbc(iv, plain), blob.substr(2 * kSize));
}

TEST(Rijndael, PadsEveryLengthAndRefusesWhatIsNotPadded) {
    const std::string iv(kSize, 'i');
    const Rijndael cipher(std::string(kSize, 'k'));
    // The lengths lie around the edges of a block. The bytes of the text look like padding
    // themselves, so removing too much would show.
    for (const std::size_t length : {0, 1, 31, 32, 33}) {
        const std::string sealed = cipher.EncryptCbc(iv, std::string(length, '\1'));
        // Padding is added even to a full block: 31 bytes seal to 32, but 32 bytes seal to 64.
        EXPECT_EQ(sealed.size(), (length / kSize + 1) * kSize);
        EXPECT_EQ(cipher.DecryptCbc(iv, sealed), std::string(length, '\1'));
    }
    // Cutting off the block of padding leaves the text's own last bytes to be taken for it.
    for (const char last : {'\0', '\2', '\x21', '\xff'}) {
        const std::string sealed = cipher.EncryptCbc(iv, std::string(kSize - 1, 'x') + last);
        EXPECT_THROW(cipher.DecryptCbc(iv, sealed.substr(0, kSize)), CryptoError) << int{last};
    }
    EXPECT_THROW(cipher.DecryptCbc(iv, ""), CryptoError);
    EXPECT_THROW(cipher.DecryptCbc(iv, std::string(kSize + 1, 'x')), CryptoError);
    EXPECT_THROW(Rijndael("short"), CryptoError);
}

TEST(Crypto, Base64KeepsTrailingZerosAndRefusesOtherTexts) {
    // The last entry gives its length, since a plain literal would end at the zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xff\0", 2}, "/wA="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Padding must be there, in the right amount and only at the end; white space is refused too.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9 ", "Zm9!"}) EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Crypto, Md5KeepsLeadingZeros) {
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace Engine
