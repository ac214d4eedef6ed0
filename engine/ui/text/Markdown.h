#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

/// Rewrites markdown with the tags of `Text`. Nothing in the source can open or close a tag.
std::string MarkdownToMarkup(std::string_view markdown, const Color& headingColor, const Color& linkColor);

}  // namespace Engine
