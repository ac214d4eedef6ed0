#pragma once

#include <optional>
#include <vector>

#include "engine/audio/Recipe.h"

namespace Engine {

/// One sounding of a layer.
struct Note {
    /// In seconds.
    double start = 0;
    /// Multiplies the layer's pitch: a named note's frequency, else 1.
    float pitch = 1;
    /// How long a named note is held. A hit has no such time and rings for as long as its layer says.
    std::optional<float> held{};
    float gain = 1;
};

/// The layer's "notes", or else its "at" times. Throws `std::invalid_argument` for a word that is no note.
std::vector<Note> ReadScore(const SoundLayer& layer);

}  // namespace Engine
