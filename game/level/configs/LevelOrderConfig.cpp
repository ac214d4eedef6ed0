/*
 * Maps a level's position to a scene name. The asset holds four such lists beside a key, and each
 * list answers lookups for itself through GetLevelName.
 */
#include "game/level/configs/LevelOrderConfig.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "game/level/configs/RemoteKeys.h"

namespace Game {

void RemoteLevelData::Describe(Engine::Fields<RemoteLevelData>& fields) {
    fields.Add("levelName", &RemoteLevelData::levelName);
    fields.Add("index", &RemoteLevelData::index);
}

void IndexedLevelScene::Describe(Engine::Fields<IndexedLevelScene>& fields) {
    fields.Add("key", &IndexedLevelScene::key);
    fields.Add("remoteLevelDatas", &IndexedLevelScene::remoteLevelDatas);
}

std::string IndexedLevelScene::GetLevelName(int index) const {
    const int count = static_cast<int>(remoteLevelDatas.size());
    // An empty list gives an empty name, so callers must be ready for one; it also keeps the
    // random draw from an empty range.
    if (count == 0) return {};
    // Past the end a random entry is drawn anew on each call, so a caller that needs the same
    // level again must keep the name. With four entries, index 3 gives the last and index 4 any of
    // them. The position counts here, not the record's own index field.
    return remoteLevelDatas.at(index < count ? index : Engine::RandomRange(0, count)).levelName;
}

void LevelOrderConfig::Describe(Engine::Fields<LevelOrderConfig>& fields) {
    using Self = LevelOrderConfig;
    fields.Add("level_IndexKey", &Self::level_IndexKey).With(RemoteKeys::Plain("level_IndexKey"));
    fields.Add("indexedLevelScenesA", &Self::indexedLevelScenesA).With(RemoteKeys::Json("indexedLevelScenesA"));
    fields.Add("indexedLevelScenesB", &Self::indexedLevelScenesB).With(RemoteKeys::Json("indexedLevelScenesB"));
    fields.Add("indexedLevelScenesC", &Self::indexedLevelScenesC).With(RemoteKeys::Json("indexedLevelScenesC"));
    fields.Add("indexedLevelScenesD", &Self::indexedLevelScenesD).With(RemoteKeys::Json("indexedLevelScenesD"));
}

}  // namespace Game
