#pragma once

#include <vector>

#include "engine/animation/AnimationTrack.h"

namespace Engine {

/// Reads a clip's member "tracks", with its copies worked out.
std::vector<AnimationTrack> ReadTracks(const ValueMap& objects, bool loop, const Reader& reader);

}  // namespace Engine
