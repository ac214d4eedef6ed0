#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/progression/unlock/WeaponShopSummary.h"
#include "game/shared/Instances.h"
#include "game/shared/channels/Channels.h"

namespace Game {

struct WeaponProgressData {
    static void Describe(Engine::Fields<WeaponProgressData>& fields);

    Channels::Gun weaponType;
    /// The gun is open from this level index on: once so many levels are won.
    int levelToOpen = 0;
};

/// Opens guns by level. While the screens after a win are up, the level index still names the level just won.
class WeaponProgressManager : public Engine::Component {
public:
    static constexpr int kNoLevel = -1;
    static constexpr float kFullPercentage = 100;

    static void Describe(Engine::Fields<WeaponProgressManager>& fields);
    static Engine::Ref<WeaponProgressManager> Instance() { return InstanceOf<WeaponProgressManager>(); }

    /// A gun that is not listed is never locked.
    WeaponShopStatus GetWeaponOpenStatus(const Channels::Gun& weaponType) const;
    /// `kNoLevel` for a gun that is not listed.
    int GetWeaponOpenLevelIndex(const Channels::Gun& weaponType) const;
    bool IsWeaponOpen(const WeaponProgressData& weaponProgressData) const;

    /// The first gun that is not open yet; null when all are.
    const WeaponProgressData* GetNextWeapon() const;
    /// The level index at which the way to that gun began; `kNoLevel` when there is none.
    int GetCurrentWeaponOpenIndex() const;
    /// How much of that way is done, in percent: before the current level, or after it. 0 when there is no next gun.
    float GetNextWeaponProgress(bool getStartValue) const;

private:
    void OnCreate() override;
    void Check(const Engine::Reader& reader) override;

    std::vector<WeaponProgressData> _weaponProgressDatas;
    Engine::Ref<Channels::WeaponTypeReturnEventChannelSO> _onMainWeaponRequested;
    Engine::Ref<Channels::IntReturnEventChannelSO> _onLevelIndexRequested;
};

}  // namespace Game
