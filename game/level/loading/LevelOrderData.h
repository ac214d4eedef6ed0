#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace Game {

class LevelOrderConfig;
class LevelReferenceSO;
struct IndexedLevelScene;

/// The name by which a remote level order would ask for a level.
struct RemoteLevelScenes {
    static void Describe(Engine::Fields<RemoteLevelScenes>& fields);

    std::string levelName;
    Engine::Ref<LevelReferenceSO> levelSceneSO;
};

/// Which level is played when.
class LevelOrderData : public Engine::Asset {
public:
    using Levels = std::vector<Engine::Ref<LevelReferenceSO>>;

    static void Describe(Engine::Fields<LevelOrderData>& fields);

    /// Past the end of the order, a level is drawn anew at every call.
    Engine::Ref<LevelReferenceSO> GetLevelScene(int index) const;

    /// The order that is played.
    const Levels& DevelopmentLevelChannels() const { return _developmentLevelChannels; }
    /// The same, unless the data lists others.
    const Levels& LevelChannels() const { return _levelChannels.empty() ? _developmentLevelChannels : _levelChannels; }

    const std::string& LevelOrderKey() const;
    const IndexedLevelScene& GetListLevelScenes(std::string_view levelIndexKey) const;
    /// A random level for a name that is not listed.
    Engine::Ref<LevelReferenceSO> GetLevelByName(std::string_view levelName) const;
    Engine::Ref<LevelReferenceSO> GetRandomLevelFromLocal() const;

private:
    void OnLoad(const Engine::Reader& reader) override;

    Engine::Ref<LevelOrderConfig> _levelOrderConfig;
    Levels _developmentLevelChannels;
    Levels _levelChannels;
    std::vector<RemoteLevelScenes> _remoteLevelScenes;
};

}  // namespace Game
