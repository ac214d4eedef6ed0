/*
 * Toggles one scene object between active and inactive through a method exposed by name.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace Game {

/// Shows and hides the testers' level panel.
class LevelIndexerController : public Engine::Component {
public:
    static void Describe(Engine::Fields<LevelIndexerController>& fields) {
        fields.Add("_levelIndexer", &LevelIndexerController::_levelIndexer).Required();
        fields.Method("LevelIndexer", &LevelIndexerController::LevelIndexer);
    }

    // Flips the object's own flag, so two calls cancel out. The reference is required, hence no
    // null test.
    void LevelIndexer() const { _levelIndexer->SetActive(!_levelIndexer->ActiveSelf()); }

private:
    Engine::Ref<Engine::SceneObject> _levelIndexer;
};

}  // namespace Game
