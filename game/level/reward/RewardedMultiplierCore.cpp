/*
 * Swings the needle along a sine wave. OnUpdate advances the phase and sets the angle from it,
 * while readings are taken from the needle object itself. Stopping leaves the phase alone, so the
 * next start goes on from there.
 */
#include "game/level/reward/RewardedMultiplierCore.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"

namespace Game {

void RewardedMultiplierCore::Describe(Engine::Fields<RewardedMultiplierCore>& fields) {
    fields.Add("_targetMover", &RewardedMultiplierCore::_targetMover).Required();
    fields.Add("_maxRotation", &RewardedMultiplierCore::_maxRotation);
    fields.Add("_rotationSpeed", &RewardedMultiplierCore::_rotationSpeed);
    fields.Add("_accelerationCurve", &RewardedMultiplierCore::_accelerationCurve).Required();
}

void RewardedMultiplierCore::Check(const Engine::Reader& reader) {
    // The sign does not matter, since a negative maximum only mirrors the swing.
    if (std::abs(_maxRotation) > kDialDegrees) {
        reader.At("_maxRotation")
            .Fail(Engine::Format("beyond {0} degrees the dial does not pay what it shows", kDialDegrees));
    }
}

void RewardedMultiplierCore::OnUpdate() {
    if (!_isActive) return;
    // The sine is 1 or -1 at the ends and 0 in the centre, so the curve is read at 0 and at 1
    // there. A curve that gives 0 at 0 can hold the needle at an end.
    _timer += _accelerationCurve.Evaluate(1 - std::abs(std::sin(_timer))) * Engine::Time::Delta() * _rotationSpeed;
    // With a maximum of 80, a phase of pi/6 gives 40 degrees.
    _targetMover->SetLocalEulerAngles({0, 0, _maxRotation * std::sin(_timer)});
}

float RewardedMultiplierCore::CurrentMoverMultiplier() const {
    // Measured from 0 the short way round, so 320 degrees reads as -40.
    return Engine::DeltaAngle(0, _targetMover->EulerAngles().z);
}

float RewardedMultiplierCore::StopAndGetValue() {
    _isActive = false;
    return CurrentMoverMultiplier();
}

void RewardedMultiplierCore::Reset() {
    _targetMover->SetLocalEulerAngles({0, 0, -_maxRotation});
    _timer = 0;
}

}  // namespace Game
