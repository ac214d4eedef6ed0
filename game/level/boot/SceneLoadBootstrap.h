#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Scenes.h"

namespace Game {

/// Replaces the loaded scenes with another as soon as it starts.
class SceneLoadBootstrap : public Engine::Component {
public:
    static void Describe(Engine::Fields<SceneLoadBootstrap>& fields) {
        fields.Add("_sceneRef", &SceneLoadBootstrap::_sceneRef).Required();
    }

private:
    void OnStart() override { Engine::Slot<Engine::Scenes>().LoadAsync(_sceneRef); }

    Engine::Ref<Engine::SceneAsset> _sceneRef;
};

}  // namespace Game
