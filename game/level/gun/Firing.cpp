/*
 * Decides each frame whether the gun may shoot, casts its rays from the camera and applies what
 * they hit. Inputs either ends the firing or calls StartFire, which sends each hit to HitZombie or
 * HitProp. These share the latest hit through fireRaycastHit, and finish in FireEffect, which sets
 * the time of the next shot. Only a hit on a valid target counts as a shot: otherwise there is no
 * animation, no recoil and no cartridge spent.
 */
#include "engine/animation/HitReaction.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/level/feedback/Recoil.h"
#include "game/level/gun/WeaponManager.h"
#include "game/level/player/CameraController.h"
#include "game/level/player/MouseLook.h"
#include "game/level/props/Destroyables.h"
#include "game/level/props/Explosives.h"
#include "game/level/run/GameFlowStatusManager.h"
#include "game/level/run/Level.h"
#include "game/level/run/UtilityManager.h"
#include "game/level/zombies/Limb.h"
#include "game/level/zombies/Zombie.h"
#include "game/shared/Tags.h"
#include "game/shared/audio/SoundManager.h"
#include "game/shared/audio/VibrationManager.h"

namespace Game {
namespace {

/// In metres a second: a tracer starts as far from the muzzle as this would have carried it in the frame.
constexpr float kTracerHeadStart = 1.2F;

// Only the first touch counts, and it counts in every phase but the last, so a held finger keeps
// firing.
bool IsScreenHeld() {
    const auto touches = Engine::Slot<Engine::Input>().Touches();
    return !touches.empty() && touches.front().phase != Engine::TouchPhase::Ended;
}

void PlayEffect(const Engine::SceneObject& object) {
    if (const auto effect = object.GetComponentInChildren<Engine::ParticleSystem>()) effect->Play();
}

}  // namespace

void WeaponManager::Inputs() {
    if (!GameFlowStatusManager::IsPlaying() || !_gameManager->HasLevel() || UtilityManager::IsOverUI()) return;

    const float now = Engine::Time::Now();
    const bool blocked = reload || currentAmmo < 1 || !weaponAvailability || _gameManager->isMoving;
    // Between shots this runs every frame, so the fire flags are cleared before the next one. With
    // a fireRate of 0.2, a shot at 10.0 s blocks the gun until after 10.2 s.
    if (blocked || now < fireFreq) {
        EndFire();
    } else if (now > fireFreq && _levelManager->levelStart && IsScreenHeld()) {
        StartFire();
    }

    // A magazine that is not full is topped up on the way to the next stage.
    if (currentAmmo != maxAmmo && ((currentAmmo <= 0 && !fire) || _gameManager->isMoving)) StartReload();
}

void WeaponManager::StartFire() {
    const Engine::SceneObject& camera = *CameraController::Instance()->mainCamera;
    for (int ray = 0; ray < bulletsAtOnce; ++ray) {
        // The ray starts at the camera, not the muzzle, so shots land where the player looks. The
        // mask is inverted because the field lists the layers to skip.
        const auto hit =
            Engine::Physics::Raycast(camera.Position(), SetScatter() * camera.Forward(), _fireRange, ~_ignoredLayers);
        // Stored before the handlers run, since they and CreateBlood read it from here.
        fireRaycastHit = hit.value_or(Engine::RaycastHit());
        if (!hit) continue;
        if (hit->collider->Owner().HasTag(Tags::kEnemy)) {
            HitZombie();
        } else {
            HitProp();
        }
    }
    // Outside the loop, so a blast costs one cartridge however many rays land: 8 rays with 3 hits
    // take 12 down to 11. FireEffect has moved fireFreq ahead if any ray counted.
    if (fire && fireFreq > Engine::Time::Now()) --currentAmmo;
}

void WeaponManager::HitZombie() {
    const Engine::Collider& collider = *fireRaycastHit.collider;
    const Engine::Ref<Limb> limb = collider.GetComponent<Limb>();
    // A dead zombie neither stops a ray for others nor costs a cartridge.
    if (!limb || !limb->GetZombie()->isAlive) return;

    StartFireAnimation();
    const auto reaction = collider.Owner().GetComponentInParent<Engine::HitReaction>();
    // The normal points out of the surface, so its negative pushes the struck part inwards.
    if (reaction && collider.GetComponent<Engine::Rigidbody>()) {
        reaction->Hit(collider, -fireRaycastHit.normal * _hitForce, fireRaycastHit.point);
    }
    limb->GetHit();
    // The cast drops the fraction: 12.9 deals 12.
    limb->TakeDamage(static_cast<int>(weaponDamage), fireRaycastHit);
    CreateBlood();
    FireEffect();
}

void WeaponManager::HitProp() {
    const Engine::SceneObject& prop = fireRaycastHit.collider->Owner();
    if (prop.HasTag(Tags::kExplosive)) {
        if (const auto barrel = prop.GetComponent<Explosives>()) barrel->Explode();
    } else if (prop.HasTag(Tags::kDestroyables)) {
        if (const auto breakable = prop.GetComponent<Destroyables>()) breakable->Destruct();
    } else if (!prop.HasTag(Tags::kFireRange)) {
        // Scenery with none of these tags does not count as a shot. A kFireRange target does,
        // though nothing happens to it.
        return;
    }
    StartFireAnimation();
    FireEffect();
}

void WeaponManager::StartFireAnimation() {
    fire = true;
    // The cartridge has not been taken yet, so a count of 1 means this is the last one and picks
    // the second animation.
    SetBool(currentAmmo > 1 ? _fire1Id : _fire2Id, true);
}

void WeaponManager::EndFire() {
    fire = false;
    _cameraRecoil->SetRecoil(false);
    SetBool(_fire1Id, false);
    SetBool(_fire2Id, false);
}

void WeaponManager::FireEffect() {
    SetRecoil();
    MoveBullet();
    _cameraRecoil->SetRecoil(true);
    fireFreq = Engine::Time::Now() + fireRate;
    if (const auto vibration = VibrationManager::Instance()) {
        vibration->TriggerVibration(_emphasisAmplitude, _emphasisFrequency, _duration);
    }
    PlaySound(*this, _hitSound);
}

Engine::Quat WeaponManager::SetScatter() const {
    if (_aim) return Engine::kNoRotation;
    const Engine::Vec3 limit = Engine::ToEuler(scatterValue);
    // A scatter of 2 degrees on an axis draws between -2 and 2.
    const auto draw = [](float degrees) {
        // Rounding can read an angle of 0 back as one just below 360.
        const float spread = Engine::DeltaAngle(0, degrees);
        return Engine::RandomRange(-spread, spread);
    };
    return Engine::FromEuler({draw(limit.x), draw(limit.y), draw(limit.z)});
}

void WeaponManager::SetRecoil() const {
    const float x = Engine::RandomRange(_maxRecoil.x, _minRecoil.x);
    const float y = Engine::RandomRange(_maxRecoil.y, _minRecoil.y);
    MouseLook::Instance()->AddRecoil(x, y);
}

void WeaponManager::CreateBlood() {
    const auto blood = GetPooledBloodObject(0);
    if (!blood) return;
    blood->SetPosition(fireRaycastHit.point);
    PlayEffect(*blood);
}

void WeaponManager::MoveBullet() {
    const auto bullet = GetPooledBulletObject(0);
    if (!bullet || !weaponTip) return;
    // At 0.02 s a frame the head start is 0.024 m. It follows this object's forward direction,
    // while the rotation comes from the muzzle.
    bullet->SetPosition(weaponTip->Position() + Owner().Forward() * (Engine::Time::Delta() * kTracerHeadStart));
    bullet->SetRotation(weaponTip->Rotation());
    PlayEffect(*bullet);
}

}  // namespace Game
