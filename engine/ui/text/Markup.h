#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

/// How the tags around a character want it shown.
struct Emphasis {
    bool bold = false;
    bool italic = false;
    bool underlined = false;
    std::optional<Color> color;
    /// A factor of the text's size.
    float size = 1;
    /// In ems of the text's size: where a tab leads, and where a wrapped line begins.
    float indent = 0;
    /// A piece of the markup; none outside a link.
    std::optional<std::string_view> link;
};

/// Reads a text character by character, obeying the tags that it knows and passing any other on as characters.
class MarkupReader {
public:
    MarkupReader(std::string_view markup, bool obeysTags) : _rest(markup), _obeysTags(obeysTags) {}

    /// None at the end.
    std::optional<char32_t> Next();
    /// Of the character last read.
    const Emphasis& Current() const { return _open[_depth].emphasis; }

private:
    static constexpr std::size_t kDeepestNesting = 16;

    struct OpenTag {
        std::string_view name;
        Emphasis emphasis;
    };

    /// `tag` is what stands between the brackets. False when it is not understood.
    bool Obey(std::string_view tag);
    bool Close(std::string_view name);

    std::string_view _rest;
    bool _obeysTags;
    std::array<OpenTag, kDeepestNesting> _open{};
    std::size_t _depth = 0;
};

}  // namespace Engine
