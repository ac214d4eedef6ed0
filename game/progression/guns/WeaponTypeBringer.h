/*
 * Holds the gun list in a component that claims the shared instance on creation, which is how code
 * without a reference to it can reach the list through Instance().
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/shared/Instances.h"
#include "game/shared/channels/Channels.h"

namespace Game {

/// The catalogue of all guns.
class WeaponTypeBringer : public Engine::Component {
public:
    static void Describe(Engine::Fields<WeaponTypeBringer>& fields);
    static Engine::Ref<WeaponTypeBringer> Instance() { return InstanceOf<WeaponTypeBringer>(); }

    // Refers to the component's own list, so it must not be kept beyond the component's life.
    const std::vector<Channels::Gun>& WeaponTypes() const { return _weaponTypes; }
    /// Empty when no gun has that guid.
    Channels::Gun GetWeaponType(std::string_view weaponTypeKey) const;

private:
    void OnCreate() override { ClaimInstance(*this, Duplicate::DestroysItsObject); }

    std::vector<Channels::Gun> _weaponTypes;
};

}  // namespace Game
