#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// major.minor[.build[.revision]], compared number by number. A missing number is below 0, so 1.2 comes before 1.2.0.
struct Version {
    static constexpr int kMissing = -1;

    int major = 0;
    int minor = 0;
    int build = kMissing;
    int revision = kMissing;

    /// Nothing unless the text is two to four whole numbers, none negative, with dots between them.
    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

}  // namespace Engine
