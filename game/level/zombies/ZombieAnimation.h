#pragma once

#include <string_view>

// The animator parameters that zombies are driven by.
namespace Game::ZombieAnimation {

inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kWalk = "Walk";
inline constexpr std::string_view kRun = "Run";
inline constexpr std::string_view kAttack = "Attack";
inline constexpr std::string_view kCrawl = "DismemberWalk";
inline constexpr std::string_view kCrawlAttack = "DismemberAttack";
/// An integer below `kGaitCount`.
inline constexpr std::string_view kGait = "AnimParameter";
inline constexpr std::string_view kGaitSpeed = "AnimSpeed";

inline constexpr int kGaitCount = 4;

}  // namespace Game::ZombieAnimation
