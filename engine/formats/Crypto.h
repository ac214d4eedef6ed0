#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Bytes travel in strings.
namespace Engine {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// From a cryptographic generator; the seed of the run has no say in them.
std::string RandomBytes(std::size_t count);
/// RFC 2898, with HMAC-SHA1.
std::string Pbkdf2Sha1(std::string_view phrase, std::string_view salt, int iterations, std::size_t length);
/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
std::string ToHex(std::string_view bytes);

/// RFC 4648, with padding and without line breaks.
std::string ToBase64(std::string_view bytes);
/// Nothing when the text is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Engine
