#pragma once

#include <cstdint>
#include <string>

/// The known keys of player data.
namespace QuorvaneGames::GameUtilities::inline Models::PlayerData {

/// From 1.
std::uint64_t Level();
void SetLevel(std::uint64_t level);

/// True until the application has quit once.
bool FirstSession();
void SetFirstSession(bool firstSession);

/// The version last seen; the running one when none is stored.
std::string AppVersion();
void SetAppVersion(const std::string& version);

void SaveManually();

}  // namespace QuorvaneGames::GameUtilities::inline Models::PlayerData
