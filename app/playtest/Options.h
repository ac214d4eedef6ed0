#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/platform/Screen.h"

namespace App::Playtest {

/// How a playtest plays.
struct Options {
    /// Levels to win before it quits.
    int levels = 1;
    /// Seconds of game clock spent on random touches, focus losses and network changes before playing.
    double monkeySeconds = 0;
    std::filesystem::path dataFolder{};
    /// Keeps the day of the last run, and the next run plays the day after; empty for the first day every time.
    std::filesystem::path dayFile{};
    std::filesystem::path assetsFolder;
    std::uint64_t seed = 1;
    /// Without a network from the start to the end.
    bool offline = false;
    /// Whether the player buys and upgrades guns, beyond what the tutorial makes it do.
    bool spends = true;
    /// The run ends at this many deaths; 0 for never.
    int mostDeaths = 0;
    Engine::PixelSize size = Engine::Screen::kDefaultSize;
    /// Where to write a picture of each screen and stage; empty for no drawing at all.
    std::filesystem::path shotsFolder{};
};

}  // namespace App::Playtest
