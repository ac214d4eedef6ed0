#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/formats/Crypto.h"

namespace Engine {

/// Rijndael with a 256-bit key and a 256-bit block, which is not AES: that has only the 128-bit block.
class Rijndael {
public:
    /// Of a key, an IV and a block alike, in bytes. Any other size of key or IV throws `CryptoError`.
    static constexpr std::size_t kBlockSize = 32;
    using Block = std::array<std::uint8_t, kBlockSize>;
    /// A block as encryption works on it: a column of four bytes in each word.
    using Columns = std::array<std::uint32_t, kBlockSize / sizeof(std::uint32_t)>;

    explicit Rijndael(std::string_view key);

    /// CBC with PKCS7 padding.
    std::string EncryptCbc(std::string_view iv, std::string_view plaintext) const;
    /// Throws `CryptoError` unless the ciphertext is one or more whole blocks that end in a sound padding.
    std::string DecryptCbc(std::string_view iv, std::string_view ciphertext) const;

    Block EncryptBlock(Block block) const;
    Block DecryptBlock(Block block) const;

private:
    static constexpr std::size_t kRounds = 14;

    std::array<Block, kRounds + 1> _roundKeys{};
    /// The same, as encryption takes them.
    std::array<Columns, kRounds + 1> _roundColumns{};
};

}  // namespace Engine
