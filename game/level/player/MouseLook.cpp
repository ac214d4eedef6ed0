/*
 * Turns the first finger's drag into yaw and pitch. `OnUpdate()` follows the finger only while
 * `MayLook()` allows it, `SwerveControl()` measures the movement, and `JoystickControl()` scales,
 * limits and applies it. `posX` and `posY` hold the view between drags, so code that turns the
 * body or camera directly must bring them up to date.
 */
#include "game/level/player/MouseLook.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "game/level/player/PlayerHealth.h"
#include "game/level/run/GameFlowStatusManager.h"
#include "game/level/run/Level.h"
#include "game/shared/Tags.h"

namespace Game {
namespace {

/// Unlike `std::clamp` it takes bounds in any order, as data may give them: the lower one wins.
float Limit(float value, float lower, float upper) {
    return value < lower ? lower : std::min(value, upper);
}

}  // namespace

void MouseLook::Describe(Engine::Fields<MouseLook>& fields) {
    fields.Add("characterBody", &MouseLook::_characterBody).Required();
    fields.Add("cameraParent", &MouseLook::cameraParent).Required();
    fields.Add("weaponTransform", &MouseLook::_weaponTransform).Required();
    fields.Add("lookRangeUp", &MouseLook::lookRangeUp);
    fields.Add("lookRangeDown", &MouseLook::lookRangeDown);
    fields.Add("lookRangeLeftRight", &MouseLook::lookRangeLeftRight);
    fields.Add("_onSensitivityUpdated", &MouseLook::_onSensitivityUpdated).Required();
    fields.Add("_onSensitivityRequest", &MouseLook::_onSensitivityRequest).Required();
}

// 350 becomes -10, while 180 stays 180.
float MouseLook::GetEulerAngle(float angle) {
    constexpr float kFullTurn = 360;
    return angle > kFullTurn / 2 ? angle - kFullTurn : angle;
}

void MouseLook::OnStart() {
    _gameManager = Tags::Find<LevelRun>(Tags::kGameController);
    _sensitivity = _onSensitivityRequest->RaiseEvent();
}

void MouseLook::OnUpdate() {
    if (MayLook()) {
        SwerveControl();
    } else {
        _startedPos.reset();
    }
}

bool MouseLook::MayLook() const {
    // `PlayerHealth()` is used only after `HasLevel()`, as `GameManager` looks up both together.
    return _gameManager && _gameManager->levelLoad && _gameManager->HasLevel() && !_gameManager->isMoving &&
           _gameManager->PlayerHealth()->IsPlayerAlive() && GameFlowStatusManager::IsPlaying();
}

void MouseLook::SwerveControl() {
    const auto touches = Engine::Slot<Engine::Input>().Touches();
    if (touches.empty() || touches.front().phase == Engine::TouchPhase::Ended) {
        _startedPos.reset();
        _value = {};
        return;
    }
    const Engine::Touch& touch = touches.front();
    // A finger may have come down, or moved on, while looking was not allowed: the view must not jump by all that way.
    if (touch.phase == Engine::TouchPhase::Began || !_startedPos) _startedPos = touch.position - touch.delta;
    if (touch.phase != Engine::TouchPhase::Moved) return;
    // Measures from the last step and makes this position the next start. If following begins with
    // the finger at 140 after moving 10 in this frame, the start is 130 and the drag is 10,
    // wherever the finger first came down.
    _value = touch.position - *std::exchange(_startedPos, touch.position);
    JoystickControl();
}

void MouseLook::JoystickControl() {
    if (_gameManager->AvailableToLook() || !_levelManager->levelStart) return;
    // The factor is at most 1, so a pixel turns the view by one degree at most. A sensitivity of 6
    // over 1/30 s gives 0.2, and 50 pixels give 10 degrees.
    const Engine::Vec2 turn = _value * Engine::Clamp01(_sensitivity * Engine::Time::Delta());
    const float yaw = posX;
    posY -= turn.y;
    posX += turn.x;
    if (!_gameManager->isMoving) {
        // Asking for the centre turns the body there, and overwrites `posX`.
        const float centre = _levelManager->PlayerLookPoint(false);
        // The window is measured around the circle: with a centre of 350, a yaw of 10 and a turn
        // of 15, the offset is 35; a range of 30 limits it to 30, giving 380, the same direction
        // as 20.
        posX = centre + Limit(Engine::DeltaAngle(centre, yaw) + turn.x, -lookRangeLeftRight, lookRangeLeftRight);
        posY = Limit(posY, lookRangeDown, lookRangeUp);
    }
    // Must follow in the same call, since asking for the centre has left the body turned there.
    SetPositionsFromValues();
}

void MouseLook::SetPositionsFromValues() const {
    cameraParent->SetLocalEulerAngles({posY, 0, 0});
    _weaponTransform->SetLocalEulerAngles({posY, 0, 0});
    _characterBody->SetLocalEulerAngles({0, posX, 0});
}

void MouseLook::GetAndSetPositionValues() {
    // The camera's angle is made signed so that the pitch limits apply to it.
    posY = GetEulerAngle(cameraParent->LocalEulerAngles().x);
    posX = _characterBody->LocalEulerAngles().y;
}

}  // namespace Game
