/*
 * Wraps OpenSSL's random bytes, key derivation, MD5 and Base64 for bytes held in strings. Outputs
 * are sized before each call, because OpenSSL writes through bare pointers. Failures throw
 * CryptoError, except that FromBase64 returns nothing for malformed text.
 */
#include "engine/formats/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/rand.h>

#include <utility>

namespace Engine {
namespace {

constexpr std::string_view kBase64Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kLettersInGroup = 4;
constexpr std::size_t kBytesInGroup = 3;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    // OpenSSL takes int lengths. Doubling leaves room for results longer than their input, as
    // Base64 is by a third.
    if (!std::in_range<int>(bytes.size() * 2)) throw CryptoError("Too many bytes for one call.");
    return static_cast<int>(bytes.size());
}

void Check(int result, std::string_view what) {
    // The OpenSSL functions checked here return 1 for success, so 0 and negative results both
    // throw.
    if (result != 1) throw CryptoError(fmt::format("{} failed.", what));
}

}  // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Out(bytes), Length(bytes)), "Drawing random bytes");
    return bytes;
}

std::string Pbkdf2Sha1(std::string_view phrase, std::string_view salt, int iterations, std::size_t length) {
    std::string key(length, '\0');
    Check(PKCS5_PBKDF2_HMAC_SHA1(phrase.data(), Length(phrase), In(salt), Length(salt), iterations, Length(key),
                                 Out(key)),
          "Deriving a key");
    return key;
}

std::string Md5Hex(std::string_view bytes) {
    std::string digest(MD5_DIGEST_LENGTH, '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr), "MD5");
    return ToHex(digest);
}

std::string ToHex(std::string_view bytes) {
    // Read as unsigned bytes, so that 0xFF prints as "ff" and not as a negative number.
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
    // OpenSSL ends the text with a zero, for which every string has room.
    std::string text((bytes.size() + kBytesInGroup - 1) / kBytesInGroup * kLettersInGroup, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), Length(bytes));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // OpenSSL takes padding anywhere, and decodes it as zeros.
    const std::string_view letters = text.substr(0, text.find_last_not_of('=') + 1);
    const std::size_t padding = text.size() - letters.size();
    // One or two padding signs are possible; three would leave a single letter, whose 6 bits do
    // not make a byte.
    if (text.size() % kLettersInGroup != 0 || padding >= kBytesInGroup) return std::nullopt;
    // Also catches a padding sign in the middle, since only those at the end were cut off.
    if (letters.find_first_not_of(kBase64Letters) != std::string_view::npos) return std::nullopt;

    std::string bytes(text.size() / kLettersInGroup * kBytesInGroup, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(text), Length(text)) < 0) return std::nullopt;
    // Drops the zeros decoded from padding: "TQ==" gives 3 bytes, has 2 padding signs and keeps 1
    // byte.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Engine
