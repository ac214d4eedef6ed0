#pragma once

#include "engine/assets/Curve.h"
#include "engine/scene/Component.h"

namespace Game {

/// Swings the reward dial's needle from side to side, on game time.
class RewardedMultiplierCore : public Engine::Component {
public:
    /// Beyond this the dial has no zone.
    static constexpr float kDialDegrees = 85;

    static void Describe(Engine::Fields<RewardedMultiplierCore>& fields);

    /// Goes on from where it stopped.
    void StartChart() { _isActive = true; }
    float StopAndGetValue();
    /// Puts the needle at one end, and the swing at its beginning. A swinging needle swings on.
    void Reset();

    /// The needle's angle, in -180..180.
    float CurrentMoverMultiplier() const;

private:
    void OnUpdate() override;
    void Check(const Engine::Reader& reader) override;

    Engine::Ref<Engine::SceneObject> _targetMover;
    bool _isActive = false;
    float _maxRotation = kDialDegrees;
    float _rotationSpeed = 1;
    /// The share of that speed, from the ends of the swing (0) to its centre (1).
    Engine::Curve _accelerationCurve;
    /// The swing's phase, in radians.
    float _timer = 0;
};

}  // namespace Game
