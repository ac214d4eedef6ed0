#pragma once

#include <cstdint>

#include "engine/physics/TriggerListener.h"
#include "engine/scene/Component.h"

namespace Engine {
class Template;
struct RaycastHit;
}  // namespace Engine

namespace Game {

class Zombie;

enum class LimpType : std::uint8_t { Pelvis, Spine, Thigh, Calf, Arm, Head };

/// A hit zone of a zombie, with a health of its own, at the end of which it is torn off. Its object is tagged "Enemy".
class Limb : public Engine::Component, public Engine::TriggerListener {
public:
    static void Describe(Engine::Fields<Limb>& fields);

    /// If its health is used up, tears it off with a gush and a push.
    void GetHit();
    /// Rolls a percentage of the gun's damage, and takes that from the limb and from its zombie.
    void TakeDamage(int damage, const Engine::RaycastHit& hitPoint);
    void RecalculateLimbHealth();
    void SetupDamageTaken(int halfWidth) { damageParameter = halfWidth; }
    /// A random horizontal push.
    static Engine::Vec3 AddForceToLimb();

    const Engine::Ref<Zombie>& GetZombie() const { return _zombie; }

    /// The centre of the roll.
    int damagePercentage = 100;
    /// How far the roll may lie from its centre.
    int damageParameter = 0;
    int limbHealth = 100;
    bool dismemberment = false;
    /// Of its latest hit.
    int currentDamage = 0;
    LimpType limpType = LimpType::Pelvis;

private:
    void OnCreate() override;
    void OnStart() override { RecalculateLimbHealth(); }
    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void Check(const Engine::Reader& reader) override;

    void TearOff();
    void BlowUp();

    Engine::Ref<Zombie> _zombie;
    /// The loose piece that takes its place. Without one it stays on.
    Engine::Ref<Engine::SceneObject> _limbTemplate;
    Engine::Ref<Engine::Template> _bloodTemplate;
    /// What shows it on the body.
    Engine::Ref<Engine::SceneObject> _limbMeshGO;
};

}  // namespace Game
