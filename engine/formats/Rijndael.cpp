#include "engine/formats/Rijndael.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

namespace Engine {
namespace {

using Byte = std::uint8_t;
using Block = Rijndael::Block;
using Table = std::array<Byte, 256>;

// A block is 8 columns of 4 bytes.
constexpr std::size_t kRows = 4;
constexpr std::size_t kColumns = Rijndael::kBlockSize / kRows;
constexpr std::array<std::size_t, kRows> kRowShifts = {0, 1, 3, 4};

/// Times two in the cipher's field, GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Twice(Byte value) {
    constexpr Byte kReduction = 0x1b;
    return static_cast<Byte>((value << 1U) ^ ((value >> 7U) * kReduction));
}

/// Each byte's inverse in the field, put through the cipher's affine map.
constexpr Table kSubstitution = [] {
    constexpr Byte kAffineConstant = 0x63;
    constexpr std::size_t kOrder = 255;
    Table powersOfThree{1};
    for (std::size_t i = 1; i <= kOrder; ++i) powersOfThree[i] = powersOfThree[i - 1] ^ Twice(powersOfThree[i - 1]);
    Table table{kAffineConstant};
    for (std::size_t i = 0; i < kOrder; ++i) {
        const Byte inverse = powersOfThree[kOrder - i];
        table[powersOfThree[i]] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                                  std::rotl(inverse, 4) ^ kAffineConstant;
    }
    return table;
}();

constexpr Table kInverseSubstitution = [] {
    Table table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[kSubstitution[i]] = static_cast<Byte>(i);
    return table;
}();

/// Where the byte that a round moves to each place comes from.
constexpr Block kShiftedFrom = [] {
    Block from{};
    for (std::size_t i = 0; i < from.size(); ++i) {
        from[i] = static_cast<Byte>((i + kRows * kRowShifts[i % kRows]) % from.size());
    }
    return from;
}();

using Columns = Rijndael::Columns;
using Column = Columns::value_type;
static_assert(std::tuple_size_v<Columns> == kColumns && sizeof(Column) == kRows);

/// A column holds its top row in its lowest byte.
Columns ToColumns(const Block& block) {
    Columns columns;
    for (std::size_t column = 0; column < kColumns; ++column) {
        const Byte* rows = &block[column * kRows];
        columns[column] = Column{rows[0]} | Column{rows[1]} << CHAR_BIT | Column{rows[2]} << (2 * CHAR_BIT) |
                          Column{rows[3]} << (3 * CHAR_BIT);
    }
    return columns;
}

/// What a byte that enters a column's top row adds to the column once substituted and mixed; a byte entering another
/// row adds the same, rotated by that many rows.
constexpr std::array<Column, 256> kMixedSubstitution = [] {
    std::array<Column, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Column once = kSubstitution[i];
        const Column twice = Twice(kSubstitution[i]);
        table[i] = twice | once << CHAR_BIT | once << (2 * CHAR_BIT) | (twice ^ once) << (3 * CHAR_BIT);
    }
    return table;
}();

/// The byte that a round shifts into this row of the column.
Byte ShiftedInto(const Columns& state, std::size_t column, std::size_t row) {
    return static_cast<Byte>(state[(column + kRowShifts[row]) % kColumns] >> (CHAR_BIT * row));
}

/// What that byte adds to the column once substituted and mixed.
template <std::size_t row>
Column MixedInto(const Columns& state, std::size_t column) {
    return std::rotl(kMixedSubstitution[ShiftedInto(state, column, row)], static_cast<int>(CHAR_BIT * row));
}

Block operator^(Block left, const Block& right) {
    for (std::size_t i = 0; i < left.size(); ++i) left[i] ^= right[i];
    return left;
}

Block MixColumns(const Block& block) {
    Block mixed;
    for (std::size_t top = 0; top < block.size(); top += kRows) {
        const Byte sum = block[top] ^ block[top + 1] ^ block[top + 2] ^ block[top + 3];
        for (std::size_t row = 0; row < kRows; ++row) {
            mixed[top + row] = block[top + row] ^ sum ^ Twice(block[top + row] ^ block[top + (row + 1) % kRows]);
        }
    }
    return mixed;
}

/// The inverse polynomial is the forward one times 4x^2 + 5.
Block UnmixColumns(const Block& block) {
    Block prepared;
    for (std::size_t i = 0; i < block.size(); ++i) prepared[i] = block[i] ^ Twice(Twice(block[i] ^ block[i ^ 2U]));
    return MixColumns(prepared);
}

Block ToBlock(std::string_view bytes) {
    Block block;
    if (bytes.size() != block.size()) throw CryptoError("A key, an IV and a block are 32 bytes each.");
    std::memcpy(block.data(), bytes.data(), block.size());
    return block;
}

}  // namespace

Rijndael::Rijndael(std::string_view key) {
    _roundKeys[0] = ToBlock(key);
    Byte roundConstant = 1;
    for (std::size_t round = 1; round <= kRounds; ++round) {
        const Block& previous = _roundKeys[round - 1];
        Block& next = _roundKeys[round];
        for (std::size_t row = 0; row < kRows; ++row) {
            next[row] = previous[row] ^ kSubstitution[previous[kBlockSize - kRows + (row + 1) % kRows]];
        }
        next[0] ^= roundConstant;
        roundConstant = Twice(roundConstant);
        for (std::size_t i = kRows; i < kBlockSize; ++i) {
            const bool middleColumn = i / kRows == kColumns / 2;
            next[i] = previous[i] ^ (middleColumn ? kSubstitution[next[i - kRows]] : next[i - kRows]);
        }
    }
    std::ranges::transform(_roundKeys, _roundColumns.begin(), ToColumns);
}

// Encrypting lies on the way of every save, so a round here substitutes, shifts and mixes a whole column at once;
// decrypting, once a launch, keeps to the byte-by-byte steps.
Block Rijndael::EncryptBlock(Block block) const {
    Columns state = ToColumns(block ^ _roundKeys[0]);
    for (std::size_t round = 1; round < kRounds; ++round) {
        Columns mixed = _roundColumns[round];
        for (std::size_t column = 0; column < kColumns; ++column) {
            mixed[column] ^= MixedInto<0>(state, column) ^ MixedInto<1>(state, column) ^ MixedInto<2>(state, column) ^
                             MixedInto<3>(state, column);
        }
        state = mixed;
    }
    // The last round does not mix.
    for (std::size_t column = 0; column < kColumns; ++column) {
        for (std::size_t row = 0; row < kRows; ++row) {
            block[column * kRows + row] = kSubstitution[ShiftedInto(state, column, row)];
        }
    }
    return block ^ _roundKeys[kRounds];
}

Block Rijndael::DecryptBlock(Block block) const {
    for (std::size_t round = kRounds; round >= 1; --round) {
        const Block mixed = block ^ _roundKeys[round];
        const Block shifted = round == kRounds ? mixed : UnmixColumns(mixed);
        for (std::size_t i = 0; i < kBlockSize; ++i) block[kShiftedFrom[i]] = kInverseSubstitution[shifted[i]];
    }
    return block ^ _roundKeys[0];
}

std::string Rijndael::EncryptCbc(std::string_view iv, std::string_view plaintext) const {
    const std::size_t padding = kBlockSize - plaintext.size() % kBlockSize;
    std::string text = std::string(plaintext).append(padding, static_cast<char>(padding));
    Block chain = ToBlock(iv);
    for (std::size_t at = 0; at < text.size(); at += kBlockSize) {
        chain = EncryptBlock(ToBlock(std::string_view(text).substr(at, kBlockSize)) ^ chain);
        std::memcpy(&text[at], chain.data(), kBlockSize);
    }
    return text;
}

std::string Rijndael::DecryptCbc(std::string_view iv, std::string_view ciphertext) const {
    if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0) {
        throw CryptoError("The ciphertext is not one or more whole blocks.");
    }
    std::string text(ciphertext.size(), '\0');
    Block chain = ToBlock(iv);
    for (std::size_t at = 0; at < text.size(); at += kBlockSize) {
        const Block sealed = ToBlock(ciphertext.substr(at, kBlockSize));
        std::memcpy(&text[at], (DecryptBlock(sealed) ^ chain).data(), kBlockSize);
        chain = sealed;
    }
    const std::size_t padding = static_cast<Byte>(text.back());
    if (padding == 0 || padding > kBlockSize || !text.ends_with(std::string(padding, text.back()))) {
        throw CryptoError("The padding is wrong: the data is damaged or was sealed with another key.");
    }
    text.resize(text.size() - padding);
    return text;
}

}  // namespace Engine
