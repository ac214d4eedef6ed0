/*
 * Holds the settings and tells the rest of the game about them. A change runs through a setter,
 * which stores the value first, then raises the optional channel that carries all the settings,
 * and then the channel of that one setting. A saved game takes another path: `RestoreState`
 * replaces the settings silently, and `UpdateValues` announces them when it is called.
 */
#include "game/shared/settings/SettingsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Game {

void SettingsManager::Describe(Engine::Fields<SettingsManager>& fields) {
    using Self = SettingsManager;
    fields.Add("settingsData", &Self::_settingsData);
    // `Required` on the single-setting channels lets the code below raise them unchecked;
    // `_onSettingsUpdated` may be empty and is tested first.
    fields.Add("_onSoundUpdated", &Self::_onSoundUpdated).Required();
    fields.Add("_onVibrationUpdated", &Self::_onVibrationUpdated).Required();
    fields.Add("_onMusicUpdated", &Self::_onMusicUpdated).Required();
    fields.Add("_onSensitivityUpdated", &Self::_onSensitivityUpdated).Required();
    fields.Add("_onSettingsUpdated", &Self::_onSettingsUpdated);
    fields.Add("_onSave", &Self::_onSave).Required();
    fields.Add("_onSensitivityRequest", &Self::_onSensitivityRequest).Required();

    fields.Method("TriggerSound", &Self::TriggerSound);
    fields.Method("OpenSound", &Self::OpenSound);
    fields.Method("CloseSound", &Self::CloseSound);
    fields.Method("TriggerMusic", &Self::TriggerMusic);
    fields.Method("OpenMusic", &Self::OpenMusic);
    fields.Method("CloseMusic", &Self::CloseMusic);
    fields.Method("TriggerVibration", &Self::TriggerVibration);
    fields.Method("OpenVibration", &Self::OpenVibration);
    fields.Method("CloseVibration", &Self::CloseVibration);
    fields.Method("UpdateSensitivity", &Self::UpdateSensitivity);
    fields.Method("Save", &Self::Save);
}

void SettingsManager::OnCreate() {
    // Only the instance that wins the claim outlives a scene load; a duplicate goes with its
    // object, so it must not be kept.
    if (ClaimInstance(*this, Duplicate::DestroysItsObject)) Owner().KeepAcrossLoads();
}

void SettingsManager::OnEnable() {
    Listen(_onSensitivityRequest, &SettingsManager::OnSensitivityRequest);
}

// Announces even if the value is the one already held, as do the other setters.
void SettingsManager::SetSound(bool on) {
    _settingsData.soundStatus = on;
    TriggerSoundChange();
}

void SettingsManager::SetMusic(bool on) {
    _settingsData.musicStatus = on;
    TriggerMusicChange();
}

void SettingsManager::SetVibration(bool on) {
    _settingsData.vibrationStatus = on;
    TriggerVibrationChange();
}

// Stores the value as passed; the range check is made only in `RestoreState`.
void SettingsManager::UpdateSensitivity(float sensitivity) {
    _settingsData.sensitivity = sensitivity;
    TriggerSensitivityUpdate();
}

void SettingsManager::TriggerSoundChange() const {
    TriggerSettingsChange();
    _onSoundUpdated->RaiseEvent(Sound());
}

void SettingsManager::TriggerMusicChange() const {
    TriggerSettingsChange();
    _onMusicUpdated->RaiseEvent(Music());
}

void SettingsManager::TriggerVibrationChange() const {
    TriggerSettingsChange();
    _onVibrationUpdated->RaiseEvent(Vibration());
}

void SettingsManager::TriggerSensitivityUpdate() const {
    TriggerSettingsChange();
    _onSensitivityUpdated->RaiseEvent(Sensititivity());
}

void SettingsManager::TriggerSettingsChange() const {
    if (_onSettingsUpdated) _onSettingsUpdated->RaiseEvent(_settingsData);
}

// Leaves out the channel that carries all the settings, so its listeners hear nothing from this
// call.
void SettingsManager::UpdateValues() const {
    _onSensitivityUpdated->RaiseEvent(Sensititivity());
    _onSoundUpdated->RaiseEvent(Sound());
    _onVibrationUpdated->RaiseEvent(Vibration());
    _onMusicUpdated->RaiseEvent(Music());
}

Engine::Value SettingsManager::CaptureState() const {
    return Engine::ToValue(_settingsData);
}

void SettingsManager::RestoreState(const Engine::Value& state) {
    _settingsData = Engine::FromValue<GeneralSettingsSaveData>(state, SavedTypeName());
    // Out of range, it would make the view still or spin it.
    float& sensitivity = _settingsData.sensitivity;
    using Data = GeneralSettingsSaveData;
    // A NaN fails both comparisons and so does not return here.
    if (sensitivity >= Data::kMinSensitivity && sensitivity <= Data::kMaxSensitivity) return;
    // Copied, as `sensitivity` is a reference that the next statement overwrites, and the warning
    // needs the old value.
    const float saved = sensitivity;
    // `clamp` would not replace a NaN, so that gets the default: 9 becomes 4.2, 0.1 becomes 0.6
    // and NaN becomes 1.8.
    sensitivity =
        std::isnan(saved) ? Data::kDefaultSensitivity : std::clamp(saved, Data::kMinSensitivity, Data::kMaxSensitivity);
    Engine::LogWarning(Engine::Format("The saved sensitivity {0} is outside {1} to {2}, so it is {3}.", saved,
                                      Data::kMinSensitivity, Data::kMaxSensitivity, sensitivity));
}

}  // namespace Game
