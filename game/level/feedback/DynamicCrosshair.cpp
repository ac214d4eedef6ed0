/*
 * Sizes the crosshair by whether the gun is firing, and flashes markers for hits and kills. Inputs
 * picks a target size, moves the current size towards it and writes it to the rectangle. It
 * expects one call a frame, as the movement scales with frame time. The markers run in routines
 * with their own timers.
 */
#include "game/level/feedback/DynamicCrosshair.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/AnchoredRect.h"
#include "game/level/run/Gun.h"
#include "game/shared/Tags.h"
#include "game/shared/audio/SoundManager.h"

namespace Game {
namespace {

constexpr double kHitMarkerSeconds = 0.2;
constexpr double kKillMarkerSeconds = 0.5;
constexpr float kKillPopScale = 1.25F;
constexpr float kKillPopSeconds = 0.2F;

}  // namespace

void DynamicCrosshair::Describe(Engine::Fields<DynamicCrosshair>& fields) {
    fields.Add("crossHair", &DynamicCrosshair::_crossHair).Required();
    fields.Add("maxSize", &DynamicCrosshair::_maxSize);
    fields.Add("minSize", &DynamicCrosshair::_minSize);
    fields.Add("currentSize", &DynamicCrosshair::_currentSize);
    fields.Add("speed", &DynamicCrosshair::_speed);
    fields.Add("hitMarker", &DynamicCrosshair::_hitMarker).Required();
    fields.Add("killMarker", &DynamicCrosshair::_killMarker).Required();
    fields.Add("killMarkerSound", &DynamicCrosshair::_killMarkerSound);
}

void DynamicCrosshair::Inputs() {
    const auto gun = GunInHand::Instance();
    // No gun in hand counts as not firing, so the crosshair shrinks back. It also means that the
    // gun can be followed below without another check.
    const bool firing = gun && gun->fire;
    ResizeTowards(firing ? _maxSize : _minSize);
    if (firing) {
        const auto& struck = gun->fireRaycastHit.collider;
        if (struck && struck->Owner().HasTag(Tags::kEnemy)) StartRoutine(ActiveHitMarker());
    }
    SetSize();
}

void DynamicCrosshair::KillMarker() {
    // A kill that comes while this object is inactive gets neither marker nor sound.
    if (Owner().IsActive()) StartRoutine(ActiveKillMarker());
}

Engine::Routine DynamicCrosshair::ActiveHitMarker() const {
    _hitMarker->SetActive(true);
    co_await Engine::Seconds(kHitMarkerSeconds);
    _hitMarker->SetActive(false);
}

Engine::Routine DynamicCrosshair::ActiveKillMarker() const {
    PlaySound(*this, _killMarkerSound);
    // Switching off and on makes a second kill within half a second activate the marker afresh,
    // though it is still showing.
    _killMarker->SetActive(false);
    _killMarker->SetActive(true);
    // The two mirrored loops go from 1 up to 1.25 and back, so the marker ends at its normal
    // scale.
    Engine::Tween::Scale(*_killMarker, kKillPopScale, kKillPopSeconds).From(1).SetLoops(2, Engine::LoopKind::Mirrored);
    co_await Engine::Seconds(kKillMarkerSeconds);
    _killMarker->SetActive(false);
}

void DynamicCrosshair::SetSize() const {
    _crossHair->SetSizeDelta(Engine::Vec2(_currentSize));
}

void DynamicCrosshair::SetActive() const {
    _crossHair->Owner().SetActive(true);
}

void DynamicCrosshair::SetDeactive() const {
    _crossHair->Owner().SetActive(false);
}

void DynamicCrosshair::ResizeTowards(float size) {
    // Each call closes a share of the gap that is left: from 100 towards 200, at speed 5 and a
    // frame of 0.02 seconds, the share is 0.1, giving 110 and then 119.
    _currentSize = Engine::Lerp(_currentSize, size, _speed * Engine::Time::Delta());
}

}  // namespace Game
