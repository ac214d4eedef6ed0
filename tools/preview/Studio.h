#pragma once

#include <vector>

#include "engine/core/Clock.h"
#include "engine/render/Picture.h"
#include "tools/preview/Options.h"

namespace Preview {

/// Takes a picture of one subject at each moment and from each side that the options ask for, and prints what each
/// cost to draw.
std::vector<Engine::Picture> Photograph(const std::string& subject, const Options& options,
                                        Engine::VirtualClock& clock);

/// In rows from the top left. With 0 columns the sheet is made about as wide as a desktop.
Engine::Picture MakeSheet(const std::vector<Engine::Picture>& pictures, std::size_t columns);

}  // namespace Preview
