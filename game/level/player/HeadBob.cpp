/*
 * Moves the head each frame towards a point that swings around its parent while `isMoving` is set,
 * and back to the parent's position when it is not.
 */
#include "game/level/player/HeadBob.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "game/level/run/Level.h"
#include "game/shared/Tags.h"

namespace Game {

void HeadBob::Describe(Engine::Fields<HeadBob>& fields) {
    fields.Add("head", &HeadBob::_head).Required();
    fields.Add("headParent", &HeadBob::_headParent).Required();
    fields.Add("bobFreq", &HeadBob::_bobFreq);
    fields.Add("horizontalMagnitude", &HeadBob::_horizontalMagnitude);
    fields.Add("verticalMagnitude", &HeadBob::_verticalMagnitude);
    fields.Add("lerpSpeed", &HeadBob::_lerpSpeed);
}

void HeadBob::OnStart() {
    _gameManager = Tags::Find<LevelRun>(Tags::kGameController);
}

void HeadBob::SetHeadBob() {
    constexpr float kSnapDistance = 0.001F;
    // Standing still resets the time, so each walk starts the swing afresh. Without a game manager
    // the head stays at rest.
    _walkingTime = _gameManager && _gameManager->isMoving ? _walkingTime + Engine::Time::Delta() : 0;
    const Engine::Vec3 target = _headParent->Position() + SetOffSet(_walkingTime);
    const Engine::Vec3 eased = Engine::Lerp(_head->Position(), target, _lerpSpeed * Engine::Time::Delta());
    // Easing covers only a share of the gap each frame, so the last 0.001 is closed in one step.
    _head->SetPosition(glm::distance(eased, target) <= kSnapDistance ? target : eased);
}

Engine::Vec3 HeadBob::SetOffSet(float time) const {
    // The cosine is 1 at time 0, so without this a resting head would be held off to the side.
    if (time <= 0) return {};
    return _headParent->Right() * (_horizontalMagnitude * std::cos(_bobFreq * time)) +
           _headParent->Up() * (_verticalMagnitude * std::sin(2 * _bobFreq * time));
}

}  // namespace Game
