/*
 * Links the testers' panel to the level index in both directions. A change goes to the
 * `LevelController`, while the label follows the event channel.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "engine/ui/text/Text.h"
#include "game/level/loading/LevelController.h"

namespace Game {

/// The testers' level panel: shows the level index and changes it for the next load.
class LevelIndexChanger : public Engine::Component {
public:
    static void Describe(Engine::Fields<LevelIndexChanger>& fields) {
        fields.Add("levelController", &LevelIndexChanger::_levelController).Required();
        fields.Add("_levelIndexChanged", &LevelIndexChanger::_levelIndexChanged).Required();
        fields.Add("testerLevelText", &LevelIndexChanger::_testerLevelText).Required();
        fields.Method("LevelIndexChange", &LevelIndexChanger::LevelIndexChange);
    }

    // Passes the value on as it is and leaves the label alone. The text changes only when an index
    // arrives on `_levelIndexChanged`.
    void LevelIndexChange(int value) const { _levelController->ChangeLevelIndex(value); }

private:
    // Listening starts on enabling, so the label keeps its old text until the next event.
    void OnEnable() override { Listen(_levelIndexChanged, &LevelIndexChanger::Show); }
    void Show(int levelIndex) const { _testerLevelText->SetNumber(levelIndex); }

    Engine::Ref<LevelController> _levelController;
    Engine::Ref<Channels::IntEventChannelSO> _levelIndexChanged;
    Engine::Ref<Engine::Text> _testerLevelText;
};

}  // namespace Game
