#pragma once

#include <vector>

#include "engine/audio/Recipe.h"

namespace Engine {

/// The same samples for the same recipe: mono, `kSampleRate` a second, never beyond the recipe's peak.
/// A loop's overhang is folded onto its start; any other sound begins and ends in silence.
std::vector<float> Synthesize(const Recipe& recipe);

}  // namespace Engine
