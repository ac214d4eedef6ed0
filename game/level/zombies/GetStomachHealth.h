#pragma once

#include "engine/scene/Component.h"

namespace Game {

class ExplosionLimb;

/// On an explosive zombie's trigger tagged "ExplosionArea": tells the limbs within it whether the stomach has burst.
class GetStomachHealth : public Engine::Component {
public:
    static void Describe(Engine::Fields<GetStomachHealth>& fields);

    /// Whole until its first update, before which the trigger may already be touched.
    int stomachHealth = 1;

private:
    void OnUpdate() override;
    void Check(const Engine::Reader& reader) override;

    Engine::Ref<ExplosionLimb> _explosionStomach;
};

}  // namespace Game
