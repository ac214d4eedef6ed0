/*
 * Folds each number into the running hash byte by byte, lowest first, so that both the values and
 * their order count. A position enters as three whole millimetre counts.
 */
#include "app/playtest/Trace.h"

#include <cmath>

namespace App::Playtest {

namespace {

constexpr float kMillimetres = 1000;
constexpr int kByte = 8;

}  // namespace

void Trace::Add(std::int64_t number) {
    const auto bits = static_cast<std::uint64_t>(number);
    for (int shift = 0; shift < 64; shift += kByte) {
        _hash ^= (bits >> shift) & 0xffU;
        _hash *= kPrime;
    }
}

void Trace::Add(const Engine::Vec3& position) {
    for (int axis = 0; axis < 3; ++axis) Add(std::llround(position[axis] * kMillimetres));
}

}  // namespace App::Playtest
