/*
 * Gives each known key a typed getter and setter over `PlayerDataManager`, with the default that a
 * read falls back on.
 */
#include "framework/player/PlayerData.h"

#include "engine/platform/AppInfo.h"
#include "framework/player/PlayerDataManager.h"

namespace QuorvaneGames::GameUtilities::inline Models::PlayerData {

std::uint64_t Level() {
    // The type is spelled out because the literal 1 would deduce `int`, while `SetLevel` writes a
    // `std::uint64_t`, and a key must be read as the type it was written with.
    return PlayerDataManager::Get<std::uint64_t>("Level", 1);
}

void SetLevel(std::uint64_t level) {
    PlayerDataManager::Set("Level", level);
}

bool FirstSession() {
    return PlayerDataManager::Get("FirstSession", true);
}

void SetFirstSession(bool firstSession) {
    PlayerDataManager::Set("FirstSession", firstSession);
}

std::string AppVersion() {
    return PlayerDataManager::Get("AppVersion", Engine::Slot<Engine::AppInfo>().version);
}

void SetAppVersion(const std::string& version) {
    PlayerDataManager::Set("AppVersion", version);
}

void SaveManually() {
    PlayerDataManager::Save();
}

}  // namespace QuorvaneGames::GameUtilities::inline Models::PlayerData
