/*
 * Animates the progress towards the next gun and ends its step when the bar arrives. StartFill
 * reads the start and end values from WeaponProgressManager, OnUpdate moves the bar between them,
 * and EndFill reports to the runner. A full bar then brings the celebration. ResetUI rewinds the
 * timer, which StartFill leaves alone.
 */
#include "game/level/completion/WeaponProgressUIManager.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/progression/guns/WeaponTypeSO.h"
#include "game/progression/unlock/WeaponProgressManager.h"
#include "game/shared/audio/SoundManager.h"

namespace Game {
namespace {

constexpr float kPercent = WeaponProgressManager::kFullPercentage;

}  // namespace

void WeaponProgressUIManager::Describe(Engine::Fields<WeaponProgressUIManager>& fields) {
    using Self = WeaponProgressUIManager;
    fields.Add("_lootboxCompleteEvent", &Self::_lootboxCompleteEvent);
    fields.Add("_newGunTextObject", &Self::_newGunTextObject).Required();
    fields.Add("_unlockedTextObject", &Self::_unlockedTextObject).Required();
    fields.Add("_progressBarParent", &Self::_progressBarParent).Required();
    fields.Add("_progressPanel", &Self::_progressPanel).Required();
    fields.Add("_progressBar", &Self::_progressBar).Required();
    fields.Add("_newGunParticle", &Self::_newGunParticle).Required();
    fields.Add("_progressText", &Self::_progressText).Required();
    fields.Add("_weaponName", &Self::_weaponName).Required();
    fields.Add("_nextWeaponIMG", &Self::_nextWeaponIMG).Required();
    fields.Add("_timeToFill", &Self::_timeToFill);
}

bool WeaponProgressUIManager::IsCurrentProgressCompleted() const {
    // Reads the bar itself and not the target value, so it holds only once the fill has been drawn
    // to the end, and no longer after ResetUI.
    return _progressBar->GetValue() >= 1;
}

void WeaponProgressUIManager::StartFill() {
    const auto unlocks = WeaponProgressManager::Instance();
    UnlockedTextStatus(false);
    // Divided down to the bar's range of 0 to 1; the label multiplies by the same constant again.
    _currentGunProgressValue = unlocks->GetNextWeaponProgress(/*getStartValue=*/false) / kPercent;
    _progressPanel->SetActive(_currentGunProgressValue != 0);
    // A target of exactly 0 means that there is nothing to show. The panel is hidden first, as
    // ending the step starts the next one within the call.
    if (_currentGunProgressValue == 0) return CommandComplete();

    // Brings back the bar that an earlier Celebrate has hidden.
    SetStatus(true);
    GetNextWeaponImage();
    _weaponName->SetText(unlocks->GetNextWeapon()->weaponType->weaponName);
    _currentGunProgressValueStart = unlocks->GetNextWeaponProgress(/*getStartValue=*/true) / kPercent;
    _progressBar->SetValue(_currentGunProgressValueStart);
    _progressText->SetText(Engine::Format("{0}%", _currentGunProgressValueStart * kPercent));
    // Set last, so that OnUpdate runs only with both ends of the fill in place.
    _isEnable = true;
}

void WeaponProgressUIManager::GetNextWeaponImage() const {
    if (const auto* next = WeaponProgressManager::Instance()->GetNextWeapon())
        _nextWeaponIMG->SetSprite(next->weaponType->sprite);
}

void WeaponProgressUIManager::OnUpdate() {
    if (!_isEnable) return;
    // The timer is a share of the fill, not seconds: with _timeToFill at 2, a frame of 0.5 s adds
    // 0.25. A time of zero or less fills the bar in one frame and avoids the division.
    _timer = _timeToFill > 0 ? Engine::Clamp01(_timer + Engine::Time::Delta() / _timeToFill) : 1;
    // std::lerp ends exactly on its second value, so a full bar is never a hair short.
    const float value = std::lerp(_currentGunProgressValueStart, _currentGunProgressValue, _timer);
    _progressBar->SetValue(value);
    _progressText->SetText(Engine::Format("{0}%", static_cast<int>(value * kPercent)));
    if (_timer < 1) return;

    // The runner starts the next step inside EndFill, so the celebration appears while the chain
    // is already going on.
    EndFill();
    if (IsCurrentProgressCompleted()) Celebrate();
}

void WeaponProgressUIManager::EndFill() {
    // Stops OnUpdate first; otherwise it would go on moving the bar of a step that has ended.
    _isEnable = false;
    CommandComplete();
}

void WeaponProgressUIManager::Celebrate() const {
    SetStatus(false);
    _newGunParticle->SetActive(true);
    UnlockedTextStatus(true);
    PlaySound(*this, _lootboxCompleteEvent);
}

void WeaponProgressUIManager::UnlockedTextStatus(bool status) const {
    _unlockedTextObject->SetActive(status);
    _newGunTextObject->SetActive(!status);
}

void WeaponProgressUIManager::CommandComplete() {
    ChainStep::CommandComplete();
    Engine::LogInfo("WeaponProgressUIManager Command Completed ! ");
}

void WeaponProgressUIManager::ResetUI() {
    // Without this a second fill would start with the timer at 1 and jump to its end in its first
    // frame.
    _timer = 0;
    _progressBar->SetValue(0);
    _progressText->SetText("");
    _newGunParticle->SetActive(false);
    _progressPanel->SetActive(false);
}

}  // namespace Game
