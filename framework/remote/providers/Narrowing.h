#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

// The vendors answer with 64-bit numbers. One that a field cannot hold is refused, never wrapped or made infinite.
namespace QuorvaneGames::DriftelModule::Services {

inline std::range_error OutOfRange(const std::string& key) {
    return std::range_error("The remote value of \"" + key + "\" is out of its field's range");
}

inline std::int32_t NarrowToInt32(std::int64_t value, const std::string& key) {
    if (!std::in_range<std::int32_t>(value)) throw OutOfRange(key);
    return static_cast<std::int32_t>(value);
}

inline float NarrowToFloat(double value, const std::string& key) {
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) throw OutOfRange(key);
    return static_cast<float>(value);
}

}  // namespace QuorvaneGames::DriftelModule::Services
