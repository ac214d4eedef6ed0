#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Game {

struct RemoteLevelData {
    static void Describe(Engine::Fields<RemoteLevelData>& fields);

    std::string levelName;
    int index = 0;
};

/// One variant of the level order, by the levels' names.
struct IndexedLevelScene {
    static void Describe(Engine::Fields<IndexedLevelScene>& fields);

    /// A random one of its names for an index that it lacks; the empty text when it has none.
    std::string GetLevelName(int index) const;

    std::string key;
    std::vector<RemoteLevelData> remoteLevelDatas;
};

/// Level orders that can be tuned remotely. The level load does not go by them: see `LevelOrderData`.
class LevelOrderConfig : public Engine::Asset {
public:
    static void Describe(Engine::Fields<LevelOrderConfig>& fields);

    std::string level_IndexKey = "A";
    IndexedLevelScene indexedLevelScenesA;
    IndexedLevelScene indexedLevelScenesB;
    IndexedLevelScene indexedLevelScenesC;
    IndexedLevelScene indexedLevelScenesD;
};

}  // namespace Game
