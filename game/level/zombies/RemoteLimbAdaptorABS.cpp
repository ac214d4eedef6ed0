/*
 * At start, hands each limb the spread configured for its type, which `Limb::TakeDamage` later
 * clamps and rolls with. The base class does the matching, and the template subclass supplies the
 * data, so normal and special enemies differ only in the type of their config.
 */
#include "game/level/zombies/RemoteLimbAdaptorABS.h"

#include "engine/assets/Fields.h"
#include "game/level/zombies/Limb.h"

namespace Game {

void RemoteLimbAdaptorABS::Describe(Engine::Fields<RemoteLimbAdaptorABS>& fields) {
    fields.Add("childLimb", &RemoteLimbAdaptorABS::_childLimb);
}

void RemoteLimbAdaptorABS::SetupDamageTaken(Limb& limb) const {
    // There is no default case: a new `LimpType` needs a line here, or its limbs keep the spread
    // they came with.
    switch (limb.limpType) {
        case LimpType::Pelvis: return limb.SetupDamageTaken(_limbDamageData.pelvisParameter);
        case LimpType::Spine: return limb.SetupDamageTaken(_limbDamageData.spineParameter);
        case LimpType::Thigh: return limb.SetupDamageTaken(_limbDamageData.thighParameter);
        case LimpType::Calf: return limb.SetupDamageTaken(_limbDamageData.calfParameter);
        case LimpType::Arm: return limb.SetupDamageTaken(_limbDamageData.armParameter);
        case LimpType::Head: return limb.SetupDamageTaken(_limbDamageData.headParameter);
    }
}

void RemoteLimbAdaptorABS::OnStart() {
    const LimbPartDamageData* data = ConfiguredData();
    if (!data) return;
    // Must come before the loop, because `SetupDamageTaken` reads this copy.
    _limbDamageData = *data;
    if (_childLimb.empty()) _childLimb = Owner().GetComponentsInChildren<Limb>();
    for (const auto& limb : _childLimb) SetupDamageTaken(*limb);
}

template <class Config>
void EnemyLimbAdaptor<Config>::Describe(Engine::Fields<EnemyLimbAdaptor>& fields) {
    fields.template Base<RemoteLimbAdaptorABS>();
    fields.Add("limbDamageConfig", &EnemyLimbAdaptor::_limbDamageConfig);
}

// The body of `Describe` is visible only in this file, so each config type in use has to be
// instantiated here.
template class EnemyLimbAdaptor<NormalEnemyLimbDamageConfig>;
template class EnemyLimbAdaptor<SpecialEnemyLimbDamageConfig>;

}  // namespace Game
