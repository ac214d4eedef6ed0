/*
 * Declares a component that other code drives through channels alone: apart from Describe its
 * methods are private, and it keeps no state beyond its assigned references.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/shared/audio/AudioEvent.h"
#include "game/shared/channels/Channels.h"

namespace Game {

/// Plays the sound of an upgrade, a purchase or a change of gun, when its announcement asks for one.
class WeaponStatusSoundManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<WeaponStatusSoundManager>& fields);

private:
    void OnEnable() override;
    // The three handlers must keep this same signature, as their channels are of one type.
    void OnWeaponUpgraded(Channels::Gun weaponType, bool needSound, bool sendEvent, bool doWithRewarded,
                          std::string_view upgradePlace) const;
    void OnWeaponBought(Channels::Gun weaponType, bool needSound, bool sendEvent, bool doWithRewarded,
                        std::string_view upgradePlace) const;
    void OnchangeMainWeapon(Channels::Gun weaponType, bool needSound, bool sendEvent, bool doWithRewarded,
                            std::string_view upgradePlace) const;
    void PlayIfAsked(bool needSound, const Engine::Ref<AudioEvent>& sound) const;

    // Each sound belongs to the channel of the matching name below; the pairing is made in the
    // handlers, so swapped assignments would go unnoticed by the compiler.
    Engine::Ref<AudioEvent> _onWeaponUpgradedSound;
    Engine::Ref<AudioEvent> _onWeaponBoughtSound;
    Engine::Ref<AudioEvent> _onWeaponEquippedSound;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onWeaponUpgraded;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onWeaponBought;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onChangeMainWeapon;
};

}  // namespace Game
