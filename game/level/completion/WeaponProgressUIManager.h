#pragma once

#include "game/level/commands/StepRunner.h"
#include "game/shared/audio/AudioEvent.h"

namespace Engine {
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Game {

/// The step that fills the bar towards the next gun by the level just won. It must be reset before each win.
class WeaponProgressUIManager : public ChainStep {
public:
    static void Describe(Engine::Fields<WeaponProgressUIManager>& fields);

    /// The bar is full: this level has opened the gun.
    bool IsCurrentProgressCompleted() const;

    /// Ends the step at once when no gun is left to open.
    void StartFill();
    /// Ends the step with the bar where it is.
    void EndFill();
    void SetStatus(bool status) const { _progressBarParent->SetActive(status); }
    /// Shows the caption of an opened gun, or else that of one still to come.
    void UnlockedTextStatus(bool status) const;
    void GetNextWeaponImage() const;

    void CommandComplete() override;
    void ResetUI() override;

private:
    void Begin() override { StartFill(); }
    void OnUpdate() override;
    void Celebrate() const;

    Engine::Ref<AudioEvent> _lootboxCompleteEvent;
    Engine::Ref<Engine::SceneObject> _newGunTextObject;
    Engine::Ref<Engine::SceneObject> _unlockedTextObject;
    Engine::Ref<Engine::SceneObject> _progressBarParent;
    Engine::Ref<Engine::SceneObject> _progressPanel;
    Engine::Ref<Engine::Slider> _progressBar;
    Engine::Ref<Engine::SceneObject> _newGunParticle;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<Engine::Text> _weaponName;
    Engine::Ref<Engine::Image> _nextWeaponIMG;
    float _timeToFill = 1;

    bool _isEnable = false;
    /// How much of the fill has run, from 0 to 1.
    float _timer = 0;
    float _currentGunProgressValue = 0;
    float _currentGunProgressValueStart = 0;
};

}  // namespace Game
