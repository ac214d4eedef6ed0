#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"
#include "game/shared/save/ISaveable.h"

namespace Game {

/// Remembers which guns the player has looked at, so that the armory can mark the others as new.
class WeaponShopUIStatusController : public Engine::Component, public Tarnholt::SaveSystem::ISaveable {
public:
    static void Describe(Engine::Fields<WeaponShopUIStatusController>& fields);

    bool GetVisitedWeaponStatus(Channels::Gun weaponType) const;
    void AddVisitedWeaponStatus(const Channels::Gun& weaponType);

    std::string_view SavedTypeName() const override { return "WeaponShopUIStatusController"; }
    Engine::Value CaptureState() const override;
    void RestoreState(const Engine::Value& state) override;

private:
    void OnEnable() override;
    bool IsListed(const Channels::Gun& weaponType) const;

    /// By guid. Being listed is what counts: every value is true.
    std::vector<std::pair<std::string, bool>> _weaponShopUIStatus;
    /// Always counts as seen.
    Channels::Gun _initialWeaponType;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onAddVisitedWeapoStatus;
    Engine::Ref<Channels::BoolReturnWeaponTypeEventChannelSO> _onGetVisitedWeaponStatus;
};

}  // namespace Game
