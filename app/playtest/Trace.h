#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace App::Playtest {

/// A hash of what a run did, frame by frame: two runs that move alike to the millimetre give the same one.
class Trace {
public:
    void Add(std::int64_t number);
    void Add(const Engine::Vec3& position);
    std::uint64_t Value() const { return _hash; }

private:
    /// FNV-1a, 64 bits.
    static constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
    static constexpr std::uint64_t kPrime = 0x100000001b3ULL;

    std::uint64_t _hash = kOffsetBasis;
};

}  // namespace App::Playtest
