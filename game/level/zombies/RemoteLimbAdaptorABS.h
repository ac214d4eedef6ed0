#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/level/configs/LimbDamageConfigs.h"

namespace Game {

class Limb;

/// Gives a zombie's limbs the remote-tuned spread of their damage rolls when it starts.
class RemoteLimbAdaptorABS : public Engine::Component {
public:
    static void Describe(Engine::Fields<RemoteLimbAdaptorABS>& fields);

    virtual void SetupDamageTaken(Limb& limb) const;

protected:
    /// Null leaves the template's own spreads.
    virtual const LimbPartDamageData* ConfiguredData() const = 0;

private:
    void OnStart() override;

    /// Unless the data lists them, all of the zombie's.
    std::vector<Engine::Ref<Limb>> _childLimb;
    LimbPartDamageData _limbDamageData;
};

template <class Config>
class EnemyLimbAdaptor : public RemoteLimbAdaptorABS {
public:
    static void Describe(Engine::Fields<EnemyLimbAdaptor>& fields);

private:
    const LimbPartDamageData* ConfiguredData() const override {
        return _limbDamageConfig ? &_limbDamageConfig->limbDamageData : nullptr;
    }

    Engine::Ref<Config> _limbDamageConfig;
};

using NormalEnemyLimbAdaptor = EnemyLimbAdaptor<NormalEnemyLimbDamageConfig>;
using SpecialEnemyLimbAdaptor = EnemyLimbAdaptor<SpecialEnemyLimbDamageConfig>;

}  // namespace Game
