#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"
#include "game/shared/save/ISaveable.h"

namespace Game {

class PlayerMainWeaponController;

/// Grants the guns that a new player owns.
class GameInitiator : public Engine::Component, public Tarnholt::SaveSystem::ISaveable {
public:
    static void Describe(Engine::Fields<GameInitiator>& fields);

    /// Call it once the save file is restored. It grants once, and again only to a player who would be left unarmed.
    void Initialize();
    /// The last one granted becomes the main gun.
    void GiveInitialWeapons() const;

    std::string_view SavedTypeName() const override { return "GameInitiator"; }
    Engine::Value CaptureState() const override { return _initialized; }
    void RestoreState(const Engine::Value& state) override { _initialized = state.As<bool>(); }

private:
    std::vector<Channels::Gun> _initiallyOwnedWeapons;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onWeaponBought;
    Engine::Ref<PlayerMainWeaponController> _mainWeaponController;
    bool _initialized = false;
};

}  // namespace Game
