/*
 * Keeps the settings in one struct and offers them in three ways: getters for code that holds the
 * `Instance`, channels for those that wait for a change, and a request channel that answers with
 * the sensitivity. The public switches end in the private setters, which store and then announce.
 * For the save system it is an `ISaveable` that captures and restores the whole struct.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/shared/Instances.h"
#include "game/shared/channels/Channels.h"
#include "game/shared/save/ISaveable.h"
#include "game/shared/settings/GeneralSettingsSaveData.h"

namespace Game {

/// Owns the player's settings and announces each change. A change is stored by the next save request, whoever makes it.
class SettingsManager : public Engine::Component, public Tarnholt::SaveSystem::ISaveable {
public:
    static void Describe(Engine::Fields<SettingsManager>& fields);
    // Refers to the component that won the claim in `OnCreate`.
    static Engine::Ref<SettingsManager> Instance() { return InstanceOf<SettingsManager>(); }

    bool Sound() const { return _settingsData.soundStatus; }
    bool Vibration() const { return _settingsData.vibrationStatus; }
    bool Music() const { return _settingsData.musicStatus; }
    float Sensititivity() const { return _settingsData.sensitivity; }

    // Flips the current state, so two calls cancel out; `OpenSound` and `CloseSound` end in the
    // same state however often they are called.
    void TriggerSound() { SetSound(!Sound()); }
    void OpenSound() { SetSound(true); }
    void CloseSound() { SetSound(false); }
    void TriggerMusic() { SetMusic(!Music()); }
    void OpenMusic() { SetMusic(true); }
    void CloseMusic() { SetMusic(false); }
    void TriggerVibration() { SetVibration(!Vibration()); }
    void OpenVibration() { SetVibration(true); }
    void CloseVibration() { SetVibration(false); }
    void UpdateSensitivity(float sensitivity);

    /// Announces all four settings on their own channels, for those who came after the restore.
    void UpdateValues() const;
    // Only raises the save request; the file is written by whoever listens to that channel.
    void Save() const { _onSave->RaiseEvent(); }

    std::string_view SavedTypeName() const override { return "SettingsManager"; }
    Engine::Value CaptureState() const override;
    /// Announces nothing.
    void RestoreState(const Engine::Value& state) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void SetSound(bool on);
    void SetMusic(bool on);
    void SetVibration(bool on);
    void TriggerSoundChange() const;
    void TriggerMusicChange() const;
    void TriggerVibrationChange() const;
    void TriggerSensitivityUpdate() const;
    void TriggerSettingsChange() const;
    float OnSensitivityRequest() const { return Sensititivity(); }

    // Described as a field, so authored values hold until a restore or a change replaces them.
    GeneralSettingsSaveData _settingsData;
    Engine::Ref<Channels::BoolEventChannelSO> _onSoundUpdated;
    Engine::Ref<Channels::BoolEventChannelSO> _onVibrationUpdated;
    Engine::Ref<Channels::BoolEventChannelSO> _onMusicUpdated;
    Engine::Ref<Channels::FloatEventChannelSO> _onSensitivityUpdated;
    // The one channel that may be left unset; it carries the whole struct, not a single value.
    Engine::Ref<Channels::GeneralSettingsEventChannelSO> _onSettingsUpdated;
    Engine::Ref<Channels::VoidEventChannelSO> _onSave;
    Engine::Ref<Channels::FloatReturnEventChannelSO> _onSensitivityRequest;
};

}  // namespace Game
