/*
 * Picks levels by index, by name or at random. The played order is followed by index until it runs
 * out, after which levels are drawn from it; names are looked up in a separate list, with a random
 * level as the fallback. Loading fails for an empty order, since the draws depend on it.
 */
#include "game/level/loading/LevelOrderData.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "game/level/configs/LevelOrderConfig.h"
#include "game/level/loading/LevelReferenceSO.h"

namespace Game {
namespace {

/// An order longer than this never repeats its opening levels.
constexpr int kShortOrder = 10;
// How many levels at the start are left out of the draw once a long order has been played through.
constexpr int kOpeningLevels = 2;

}  // namespace

void RemoteLevelScenes::Describe(Engine::Fields<RemoteLevelScenes>& fields) {
    fields.Add("levelName", &RemoteLevelScenes::levelName);
    fields.Add("levelSceneSO", &RemoteLevelScenes::levelSceneSO).Required();
}

void LevelOrderData::Describe(Engine::Fields<LevelOrderData>& fields) {
    fields.Add("_levelOrderConfig", &LevelOrderData::_levelOrderConfig).Required();
    fields.Add("_developmentLevelChannels", &LevelOrderData::_developmentLevelChannels);
    fields.Add("_levelChannels", &LevelOrderData::_levelChannels);
    fields.Add("_remoteLevelScenes", &LevelOrderData::_remoteLevelScenes);
}

Engine::Ref<LevelReferenceSO> LevelOrderData::GetLevelScene(int index) const {
    const int count = static_cast<int>(_developmentLevelChannels.size());
    // With 12 levels, index 12 draws from index 2 upwards; with 5 levels, index 5 draws from all
    // of them, as leaving two out would cost too much variety.
    if (index >= count) index = Engine::RandomRange(count > kShortOrder ? kOpeningLevels : 0, count);
    return _developmentLevelChannels.at(index);
}

const std::string& LevelOrderData::LevelOrderKey() const {
    return _levelOrderConfig->level_IndexKey;
}

// The match is exact, so a lower-case or unknown key gets list A like "A" itself.
const IndexedLevelScene& LevelOrderData::GetListLevelScenes(std::string_view levelIndexKey) const {
    if (levelIndexKey == "B") return _levelOrderConfig->indexedLevelScenesB;
    if (levelIndexKey == "C") return _levelOrderConfig->indexedLevelScenesC;
    if (levelIndexKey == "D") return _levelOrderConfig->indexedLevelScenesD;
    return _levelOrderConfig->indexedLevelScenesA;
}

Engine::Ref<LevelReferenceSO> LevelOrderData::GetLevelByName(std::string_view levelName) const {
    // If a name is listed twice, the first entry wins.
    const auto found = std::ranges::find(_remoteLevelScenes, levelName, &RemoteLevelScenes::levelName);
    return found == _remoteLevelScenes.end() ? GetRandomLevelFromLocal() : found->levelSceneSO;
}

Engine::Ref<LevelReferenceSO> LevelOrderData::GetRandomLevelFromLocal() const {
    // The list is never empty here, because LevelChannels falls back to the played order, which
    // OnLoad requires to have a level.
    return LevelChannels()[Engine::RandomRange(0, static_cast<int>(LevelChannels().size()))];
}

void LevelOrderData::OnLoad(const Engine::Reader& reader) {
    if (_developmentLevelChannels.empty()) reader.At("_developmentLevelChannels").Fail("needs at least one level");
}

}  // namespace Game
