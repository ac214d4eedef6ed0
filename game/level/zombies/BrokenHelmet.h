#pragma once

#include "engine/scene/Component.h"

namespace Game {

class Limb;

/// A helmet that flies off soon after its limb has been hit. It takes nothing from the hit.
class BrokenHelmet : public Engine::Component {
public:
    static void Describe(Engine::Fields<BrokenHelmet>& fields);

    /// Wears it down by the limb's latest hit, and that in every frame.
    void DestroyHelmet();
    bool IsBroken() const { return _isBroken; }

private:
    void OnStart() override;
    void OnUpdate() override { DestroyHelmet(); }
    void Check(const Engine::Reader& reader) override;

    Engine::Ref<Limb> _limb;
    int _durability = 0;
    /// The loose one.
    Engine::Ref<Engine::SceneObject> _helmet;
    /// The one that is worn.
    Engine::Ref<Engine::SceneObject> _helmetSkinnedMesh;
    bool _isBroken = false;
};

}  // namespace Game
