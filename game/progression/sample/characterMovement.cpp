/*
 * Drives a rigid body as a walker from keyboard, mouse and on-screen buttons. OnUpdate turns input
 * into axes, camera angles and crouch and run state; the physics step finds the floor, then sets
 * the material, gravity and crouch height. The walking push comes separately, when
 * charaGeneralMovementController is called, and relies on the axes and `isOnFloor` left by those
 * two. It acts at `addForceObj`, which takes its heading from the camera. Jump is a routine spread
 * over frames, and `b_IsJumping` makes Gravity stand aside while it runs.
 */
#include "game/progression/sample/characterMovement.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "game/progression/sample/scPreventClimbing.h"
#include "game/shared/Checks.h"

namespace Game {
namespace {

/// Where the floor and head-room rays start, above the body's feet.
constexpr float kRayStartHeight = 0.1F;
/// The centre of the feet's overlap sphere, above the body's feet.
constexpr float kFeetHeight = 0.334F;
/// How far below the feet the ground is looked for to measure the slope.
constexpr float kGroundSearch = 100;
/// How far below `tangentStartPosition` the ground is looked for to find the walking tangents.
constexpr float kTangentSearch = 10;
/// Degrees of slope over which a floor ray reaches further, and gravity weakens, by a whole share.
constexpr float kSlopeSpan = 80;
// Comes to 0.0075 per degree, so a slope of 40 degrees lengthens the floor ray by 0.3.
constexpr float kFloorReachPerDegree = 0.6F / kSlopeSpan;
constexpr float kMostGravityScale = 30;
constexpr float kYawFactor = 1.1F;
constexpr float kYawSensibility = 1.2F;
constexpr float kMostPitchInput = 3;
constexpr float kPitchInputFactor = 1.5F;
constexpr float kPitchSensibility = -1.2F;
/// Below this squared speed, times 10,000, a body without input is held still.
constexpr float kRestingSpeed = 2;
// With the limit of 2 this means a squared speed under 0.0002, or a speed under about 0.014.
constexpr float kRestingScale = 10000;
constexpr float kSmallestSpeed = 0.00001F;
constexpr int kSlipperyLayer = 12;
constexpr int kOtherSlipperyLayer = 17;
constexpr float kGizmoRadius = 0.1F;

}  // namespace

void characterMovement::Describe(Engine::Fields<characterMovement>& fields) {
    // These four are used without a null check, so they have to be set; `preventClimbing`, by
    // contrast, is tested before use and may stay empty.
    fields.Add("rbBodyCharacter", &characterMovement::rbBodyCharacter).Required();
    fields.Add("tangentStartPosition", &characterMovement::tangentStartPosition).Required();
    fields.Add("objCamera", &characterMovement::objCamera).Required();
    fields.Add("addForceObj", &characterMovement::addForceObj).Required();
    fields.Add("s_mouseAxisX", &characterMovement::s_mouseAxisX);
    fields.Add("s_mouseAxisY", &characterMovement::s_mouseAxisY);
    fields.Add("speedKeybordMovement", &characterMovement::speedKeybordMovement);
    fields.Add("minimum", &characterMovement::minimum);
    fields.Add("maximum", &characterMovement::maximum);
    fields.Add("characterSpeed", &characterMovement::characterSpeed);
    fields.Add("sensibilityMouse", &characterMovement::sensibilityMouse);
    fields.Add("b_MoveForward", &characterMovement::b_MoveForward);
    fields.Add("b_MoveBackward", &characterMovement::b_MoveBackward);
    fields.Add("b_MoveLeft", &characterMovement::b_MoveLeft);
    fields.Add("b_MoveRight", &characterMovement::b_MoveRight);
    fields.Add("b_MobileMovement_Stick", &characterMovement::b_MobileMovement_Stick);
    fields.Add("smoothStart", &characterMovement::smoothStart);
    fields.Add("animationCurveMobileSmoothMove", &characterMovement::animationCurveMobileSmoothMove);
    fields.Add("myLayerMask", &characterMovement::myLayerMask);
    fields.Add("BrakeForce", &characterMovement::BrakeForce);
    fields.Add("Coeff", &characterMovement::Coeff);
    fields.Add("MaxSpeed", &characterMovement::MaxSpeed);
    fields.Add("preventClimbing", &characterMovement::preventClimbing);
    fields.Add("allowCrouch", &characterMovement::allowCrouch);
    fields.Add("b_Crouch", &characterMovement::b_Crouch);
    fields.Add("targetScaleCrouch", &characterMovement::targetScaleCrouch);
    fields.Add("refScaleCrouch", &characterMovement::refScaleCrouch);
    fields.Add("crouchSpeed", &characterMovement::crouchSpeed);
    fields.Add("heightCheck", &characterMovement::heightCheck);
    fields.Add("layerCheckCrouch", &characterMovement::layerCheckCrouch);
    fields.Add("speedMultiplier", &characterMovement::speedMultiplier);
    fields.Add("currentSpeedMultiplier", &characterMovement::currentSpeedMultiplier);
    fields.Add("b_AllowRun", &characterMovement::b_AllowRun);
    fields.Add("isRunning", &characterMovement::isRunning);
    fields.Add("gravityScale", &characterMovement::gravityScale);
    fields.Add("MaxAngle", &characterMovement::MaxAngle);
    fields.Add("currentAngle", &characterMovement::currentAngle);
    fields.Add("circlePos", &characterMovement::circlePos);
    fields.Add("rayPosition", &characterMovement::rayPosition);
    fields.Add("isOnFloor", &characterMovement::isOnFloor);
    fields.Add("hitDistance", &characterMovement::hitDistance);
    fields.Add("hitDistanceMin", &characterMovement::hitDistanceMin);
    fields.Add("hitDistanceMax", &characterMovement::hitDistanceMax);
    fields.Add("myLayer", &characterMovement::myLayer);
    fields.Add("pMove", &characterMovement::pMove);
    fields.Add("pStop", &characterMovement::pStop);
    fields.Add("pIce", &characterMovement::pIce);
    fields.Add("myLayer02", &characterMovement::myLayer02);
    fields.Add("overlapSize", &characterMovement::overlapSize);
    fields.Add("b_Overlap", &characterMovement::b_Overlap);
    fields.Add("b_TouchLayer12_17", &characterMovement::b_TouchLayer12_17);
    fields.Add("fallCurve", &characterMovement::fallCurve);
    fields.Add("animFallCurve", &characterMovement::animFallCurve);
    fields.Add("GravityFallSpeed", &characterMovement::GravityFallSpeed);
    fields.Add("jumpForce", &characterMovement::jumpForce);
    fields.Add("jumpSpeed", &characterMovement::jumpSpeed);
    fields.Add("b_IsJumping", &characterMovement::b_IsJumping);

    fields.Add("SeeInspector", &characterMovement::SeeInspector);
    fields.Add("refHead", &characterMovement::refHead);
    fields.Add("forwardKeyboard", &characterMovement::forwardKeyboard);
    fields.Add("backwardKeyboard", &characterMovement::backwardKeyboard);
    fields.Add("leftKeyboard", &characterMovement::leftKeyboard);
    fields.Add("rightKeyboard", &characterMovement::rightKeyboard);
    fields.Add("VerticalAxisBody", &characterMovement::VerticalAxisBody);
    fields.Add("HorizontalAxisBody", &characterMovement::HorizontalAxisBody);
    fields.Add("JoystickVerticalAxisCam", &characterMovement::JoystickVerticalAxisCam);
    fields.Add("JoystickHorizontalAxisCam", &characterMovement::JoystickHorizontalAxisCam);
    fields.Add("mouseInvertYAxisCam", &characterMovement::mouseInvertYAxisCam);
    fields.Add("joystickInvertYAxisCam", &characterMovement::joystickInvertYAxisCam);
    fields.Add("mouseInGameSensibilty", &characterMovement::mouseInGameSensibilty);
    fields.Add("gamepadLookInGameSensibilty", &characterMovement::gamepadLookInGameSensibilty);
    fields.Add("JoystickCrouch", &characterMovement::JoystickCrouch);
    fields.Add("KeyboardCrouch", &characterMovement::KeyboardCrouch);
    fields.Add("animationCurveMouse", &characterMovement::animationCurveMouse);
    fields.Add("sensibilityJoystick", &characterMovement::sensibilityJoystick);
    fields.Add("animationCurveJoystick", &characterMovement::animationCurveJoystick);
    fields.Add("sensibilityMobile", &characterMovement::sensibilityMobile);
    fields.Add("animationCurveMobile", &characterMovement::animationCurveMobile);
    fields.Add("b_MobileCamRotation_Stick", &characterMovement::b_MobileCamRotation_Stick);
    fields.Add("mobileSpeedRotation", &characterMovement::mobileSpeedRotation);
    fields.Add("arrStartPos", &characterMovement::arrStartPos);
    fields.Add("LeftStickSensibility", &characterMovement::LeftStickSensibility);
    fields.Add("yRot", &characterMovement::yRot);
    fields.Add("moreInfoMaxAngle", &characterMovement::moreInfoMaxAngle);

    fields.Method("MoveForward", &characterMovement::MoveForward);
    fields.Method("MoveBackward", &characterMovement::MoveBackward);
    fields.Method("MoveLeft", &characterMovement::MoveLeft);
    fields.Method("MoveRight", &characterMovement::MoveRight);
    fields.Method("StopMoving", &characterMovement::StopMoving);
    fields.Method("AP_Crouch", &characterMovement::AP_Crouch);
    fields.Method("charaStopMoving", &characterMovement::charaStopMoving);
    fields.Method("charaGeneralMovementController", &characterMovement::charaGeneralMovementController);
    // The name leads to StartJump, because Jump itself is a routine and has to be handed to
    // StartRoutine.
    fields.Method("Jump", &characterMovement::StartJump);
    fields.Method("AP_Mobile_bodyMovement_LeftStick", &characterMovement::AP_Mobile_bodyMovement_LeftStick);
    fields.Method("CamRotationMobile", &characterMovement::CamRotationMobile);
    fields.Method("bodyRotationMobile", &characterMovement::bodyRotationMobile);
    fields.Method("pointerDrag", &characterMovement::pointerDrag);
    fields.Method("pointerUp", &characterMovement::pointerUp);
    fields.Method("pointerDrag_MoveWithLeftStick", &characterMovement::pointerDrag_MoveWithLeftStick);
    fields.Method("pointerUp_MoveWithLeftStick", &characterMovement::pointerUp_MoveWithLeftStick);
}

// The four Move methods each leave just one direction flag set, so on-screen directions do not
// combine. They keep `smoothStart`, which lets a change of direction go on at the ease already
// reached; StopMoving is what sets it back to 0.
void characterMovement::MoveForward() {
    b_MoveBackward = b_MoveLeft = b_MoveRight = false;
    b_MoveForward = true;
}

void characterMovement::MoveBackward() {
    b_MoveForward = b_MoveLeft = b_MoveRight = false;
    b_MoveBackward = true;
}

void characterMovement::MoveLeft() {
    b_MoveForward = b_MoveBackward = b_MoveRight = false;
    b_MoveLeft = true;
}

void characterMovement::MoveRight() {
    b_MoveForward = b_MoveBackward = b_MoveLeft = false;
    b_MoveRight = true;
}

void characterMovement::StopMoving() {
    b_MoveForward = b_MoveBackward = b_MoveLeft = b_MoveRight = false;
    smoothStart = 0;
}

// Toggles without the head-room test that the C key gets in ReadCrouchAndRun.
void characterMovement::AP_Crouch() {
    if (allowCrouch) b_Crouch = !b_Crouch;
}

void characterMovement::charaStopMoving() {
    if (rbBodyCharacter->Velocity() != Engine::Vec3(0)) rbBodyCharacter->SetVelocity(Engine::Vec3(0));
}

void characterMovement::charaGeneralMovementController() {
    // With the stick flag set, the push, the brake and the speed cap of bodyMovement are all
    // skipped; OnPhysicsStep still handles floor and gravity.
    if (!b_MobileMovement_Stick) bodyMovement();
}

// Adds a growing impulse once a frame until `push` reaches `jumpForce`. With a force of 5 and a
// step of 1 per frame, the impulses are 0, 1, 2, 3 and 4, and the loop ends at 5 without applying
// it. `jumpSpeed` must be above 0, or `push` never arrives and `b_IsJumping` stays set.
Engine::Routine characterMovement::Jump() {
    fallCurve = 0;
    float push = 0;
    b_IsJumping = true;
    // The exact comparison of floats works because MoveTowards ends on the target value itself.
    while (push != jumpForce) {
        rbBodyCharacter->AddForceAtPosition(Engine::kUp * push, addForceObj->Position(), Engine::ForceMode::Impulse);
        push = Engine::MoveTowards(push, jumpForce, Engine::Time::Delta() * jumpSpeed);
        co_await Engine::NextFrame();
    }
    b_IsJumping = false;
    // Gravity may have advanced the curve while the body was in the air, so it is reset again for
    // the fall that follows.
    fallCurve = 0;
    co_await Engine::NextFrame();
}

// Checks neither the floor nor a jump in progress; for the space key, OnUpdate does both before
// calling.
void characterMovement::StartJump() {
    StartRoutine(Jump());
}

void characterMovement::OnStart() {
    // May be null when the body has no capsule; SetMaterial tests for that.
    charCol = rbBodyCharacter->GetComponent<Engine::CapsuleCollider>();
    // The body's starting height replaces whatever value the field was given, and is what standing
    // up returns to.
    refScaleCrouch = rbBodyCharacter->Owner().LocalScale().y;
}

void characterMovement::OnUpdate() {
    const Engine::Input& input = Engine::Slot<Engine::Input>();
    joyInput = 0;
    mouseHorizontal = input.Axis(s_mouseAxisX);
    mouseVertical = input.Axis(s_mouseAxisY);

    using Engine::Key;
    // Both axes are written anew every frame from the eased keyboard values, which are kept in
    // their own fields so that the next frame can continue from them.
    XAxis = currentDesktop_X_Axis = KeyboardAxis(currentDesktop_X_Axis, input.IsHeld(Key::Left) || input.IsHeld(Key::A),
                                                 input.IsHeld(Key::Right) || input.IsHeld(Key::D));
    YAxis = currentDesktop_Y_Axis = KeyboardAxis(currentDesktop_Y_Axis, input.IsHeld(Key::Down) || input.IsHeld(Key::S),
                                                 input.IsHeld(Key::Up) || input.IsHeld(Key::W));

    mouseInputX = input.Axis("Mouse X");
    // The ease rises by 2 a second, so it runs from 0 to 1 in half a second of holding a
    // direction.
    if (AnyDirection()) smoothStart = Engine::MoveTowards(smoothStart, 1, 2 * Engine::Time::Delta());

    // Yaw has to come before the pitch below: it turns the camera about its own tilted up axis,
    // which can add roll, and setting the Euler angles afterwards keeps the yaw, replaces the
    // pitch and clears the roll.
    bodyRotation();

    if (mouseVertical != 0) {
        // Limits a fast flick. An input of 5 becomes 3, then 4.5; with a sensibility of 1 and an
        // invert factor of 1, `mouseY` changes by -5.4.
        tmpYAxis = std::clamp(mouseVertical, -kMostPitchInput, kMostPitchInput) * kPitchInputFactor;
        mouseY += tmpYAxis * sensibilityMouse * kPitchSensibility * returnInvertMouseAxis();
    }
    // The stored angle itself is clamped, not just the one shown, so moving the mouse back from a
    // limit takes effect at once.
    mouseY = std::clamp(mouseY, minimum, maximum);
    objCamera->SetLocalEulerAngles({mouseY, objCamera->LocalEulerAngles().y, 0});
    mouseYLastValue = input.Axis(s_mouseAxisY);

    ReadCrouchAndRun();
    // The desktop body's own jump key: on-screen controls call `Jump` instead.
    if (input.WasPressed(Key::Space) && isOnFloor && !b_IsJumping) StartJump();
}

// Moves the axis towards 1, -1 or 0. A key against the current direction first drops the old
// value: from -0.5, with a step of 0.3, a positive key gives 0.3 and not -0.2. Releasing the keys
// returns to 0 at twice the rate, and the positive key wins if both are held.
float characterMovement::KeyboardAxis(float current, bool negative, bool positive) const {
    const float step = Engine::Time::Delta() * speedKeybordMovement;
    if (positive) return Engine::MoveTowards(std::max(current, 0.0F), 1, step);
    if (negative) return Engine::MoveTowards(std::min(current, 0.0F), -1, step);
    return Engine::MoveTowards(current, 0, 2 * step);
}

void characterMovement::bodyRotation() {
    // `mouseHorizontal` only decides whether to turn; the amount comes from `mouseInputX`. At a
    // sensibility of 1, each unit of input turns the camera by 1.32 degrees.
    tmpXAxis = mouseHorizontal == 0 ? 0 : mouseInputX * kYawFactor * (sensibilityMouse * kYawSensibility);
    objCamera->SetLocalRotation(objCamera->LocalRotation() * Engine::AngleAxis(tmpXAxis, Engine::kUp));
}

void characterMovement::ReadCrouchAndRun() {
    const Engine::Input& input = Engine::Slot<Engine::Input>();
    if (allowCrouch && input.WasPressed(Engine::Key::C)) {
        if (!b_Crouch) {
            b_Crouch = true;
        } else if (HasHeadRoom()) {
            b_Crouch = false;
        }
    }
    // Without leave to run, `isRunning` and the multiplier keep their present values.
    if (!b_AllowRun) return;
    // Read after the crouch key, so a crouch begun in this frame already ends the run.
    isRunning = input.IsHeld(Engine::Key::M) && !b_Crouch;
    currentSpeedMultiplier = isRunning ? speedMultiplier : 1;
}

// The ray starts 0.1 above the feet, so it clears a height of `heightCheck` plus 0.1 on the layers
// of `layerCheckCrouch`.
bool characterMovement::HasHeadRoom() const {
    const Engine::Vec3 origin = BodyPosition() + Engine::kUp * kRayStartHeight;
    return !Engine::Physics::Raycast(origin, Engine::kUp, heightCheck, layerCheckCrouch);
}

// The order matters: FloorRay needs this step's `b_Overlap`, and Gravity needs the `isOnFloor`
// that both have settled.
void characterMovement::OnPhysicsStep() {
    FeetOverlap();
    FloorRay();
    Gravity();
    if (allowCrouch) CrouchHeight();
}

void characterMovement::FeetOverlap() {
    b_Overlap = Engine::Physics::CheckSphere(BodyPosition() + Engine::kUp * kFeetHeight, overlapSize, myLayer02);
    // Losing the overlap clears the floor at once. Regaining it is not enough to set the floor
    // again; that also takes a hit in FloorRay.
    if (!b_Overlap) isOnFloor = false;
}

void characterMovement::FloorRay() {
    // Uses the angle measured in the previous step, since Gravity runs later. The base length
    // depends on whether the body already stands on the floor, so landing and staying grounded can
    // have different reaches.
    hitDistance = (kFlatAngle - currentAngle) * kFloorReachPerDegree + (isOnFloor ? hitDistanceMax : hitDistanceMin);
    const Engine::Vec3 origin = BodyPosition() + Engine::kUp * kRayStartHeight;
    if (Engine::Physics::Raycast(origin, -Engine::kUp, hitDistance, myLayer)) {
        if (b_Overlap) isOnFloor = true;
        rayPosition = origin;
    } else {
        if (b_Overlap) isOnFloor = false;
        // The bare body position, without the ray's offset, marks a miss; OnDrawGizmos picks its
        // colour by it.
        rayPosition = BodyPosition();
    }
}

// Picks material, position lock and gravity for this step. The blocks run from general to
// overriding: contact and slope first, then holding a resting body, then the jump, which undoes
// both. Only the final values reach the force at the end.
void characterMovement::Gravity() {
    const float step = Engine::Time::kPhysicsStep;
    const Engine::Vec3 origin = BodyPosition() + Engine::kUp * kRayStartHeight;
    if (const auto hit = Engine::Physics::Raycast(origin, -Engine::kUp, kGroundSearch); hit && isOnFloor) {
        // The angle is measured against straight down, so flat ground reads 180 and a slope of 30
        // degrees reads 150. Off the floor, the last angle and scale are kept.
        currentAngle = Engine::AngleBetween(hit->normal, -Engine::kUp);
        // Flat ground gives 1 and a slope of 40 degrees gives 0.5.
        gravityScale = 1 - (kFlatAngle - currentAngle) / kSlopeSpan;
        circlePos = hit->point;
    }

    if (b_TouchLayer12_17) {
        SetMaterial(pIce);
        Freeze(false);
        gravityScale = 0;
    } else if (!IsWalkable() || !isOnFloor) {
        SetMaterial(pIce);
        // Counts up to 1 over a second of falling or sliding. The curve read at this point sets
        // how fast `gravityScale` grows, up to 30, so the pull builds up and does not jump to full
        // strength.
        fallCurve = Engine::MoveTowards(fallCurve, 1, step);
        gravityScale = Engine::MoveTowards(gravityScale, kMostGravityScale,
                                           animFallCurve.Evaluate(fallCurve) * GravityFallSpeed * step);
        Freeze(false);
    } else {
        SetMaterial(YAxis == 0 && XAxis == 0 ? pStop : pMove);
        // Walking forward or back keeps the slope's gravity; standing or moving only sideways on
        // the keyboard axes drops it.
        if (YAxis == 0) gravityScale = 0;
        Freeze(false);
    }

    const Engine::Vec3 velocity = rbBodyCharacter->Velocity();
    // Both axes must be 0 as well as the speed low, otherwise a body just starting to move would
    // be locked in place.
    if (glm::dot(velocity, velocity) * kRestingScale < kRestingSpeed && YAxis == 0 && XAxis == 0) {
        Freeze(true);
        gravityScale = 0;
    }

    if (b_IsJumping) {
        SetMaterial(pIce);
        // Releases the lock that the resting test may just have set, as a jump can start from a
        // standstill.
        Freeze(false);
        gravityScale = 0;
        Engine::LogInfo("here");
    }

    rbBodyCharacter->AddForce(Engine::kUp * (gravityScale * globalGravity), Engine::ForceMode::Acceleration);
}

void characterMovement::CrouchHeight() {
    Engine::SceneObject& body = rbBodyCharacter->Owner();
    Engine::Vec3 scale = body.LocalScale();
    const float target = b_Crouch ? targetScaleCrouch : refScaleCrouch;
    // Exact equality is reached because MoveTowards stops on the target, so the scale is left
    // alone once the change is done.
    if (scale.y == target) return;
    scale.y = Engine::MoveTowards(scale.y, target, crouchSpeed * Engine::Time::kPhysicsStep);
    body.SetLocalScale(scale);
}

// Pushes the body along the ground under `tangentStartPosition`, then brakes it and caps its
// speed. With no ground within reach both tangents stay zero, and so does the push.
void characterMovement::bodyMovement() {
    const Engine::Vec3 angles = addForceObj->LocalEulerAngles();
    // Only the yaw is copied, so looking up or down does not tilt the push.
    addForceObj->SetLocalEulerAngles({angles.x, objCamera->LocalEulerAngles().y, angles.z});

    Engine::Vec3 sideTangent{0};
    Engine::Vec3 forwardTangent{0};
    const auto ground =
        Engine::Physics::Raycast(tangentStartPosition->Position(), -Engine::kUp, kTangentSearch, myLayerMask);
    if (ground) {
        const Engine::Vec3 normal = ground->normal;
        // The cross products lay the directions along the slope. On flat ground, with right as (1,
        // 0, 0) and normal (0, 1, 0), forward is (0, 0, 1) and side is (1, 0, 0).
        forwardTangent = glm::cross(addForceObj->Right(), normal);
        // The first product vanishes when the right axis is parallel to the normal; this one gives
        // a direction across the slope in its place.
        if (glm::length(forwardTangent) == 0) forwardTangent = glm::cross(normal, Engine::kUp);
        sideTangent = glm::cross(normal, forwardTangent);
    }

    Engine::Vec3 direction = sideTangent * XAxis + forwardTangent * YAxis;
    const float ease = animationCurveMobileSmoothMove.Evaluate(smoothStart);
    if (b_MoveRight) direction += sideTangent * ease;
    if (b_MoveLeft) direction -= sideTangent * ease;
    if (b_MoveForward) direction += forwardTangent * ease;
    if (b_MoveBackward) direction -= forwardTangent * ease;
    // Takes out the climbing part of the push but leaves the horizontal part.
    if (preventClimbing && preventClimbing->b_preventClimbing) direction.y = 0;

    const Engine::Vec3 push = direction * characterSpeed * currentSpeedMultiplier;
    if (isOnFloor) {
        // On a floor too steep to walk on the push is left out, while the brake below still acts.
        if (IsWalkable()) rbBodyCharacter->AddForceAtPosition(push, addForceObj->Position());
        // The brake grows with speed; in the air there is none.
        rbBodyCharacter->AddRelativeForce(-rbBodyCharacter->Velocity() * BrakeForce * Coeff);
    } else {
        rbBodyCharacter->AddForceAtPosition(push, addForceObj->Position());
    }

    const Engine::Vec3 velocity = rbBodyCharacter->Velocity();
    const float speed = glm::length(velocity);
    // Scales the whole velocity, falling included, and keeps its direction: (3, 0, 4) with a cap
    // of 2.5 becomes (1.5, 0, 2). The inner test avoids dividing by a speed near zero when the cap
    // itself is that small.
    if (speed > MaxSpeed) {
        rbBodyCharacter->SetVelocity(speed > kSmallestSpeed ? velocity / speed * MaxSpeed : Engine::Vec3(0));
    }
}

void characterMovement::OnContactEnter(Engine::Collider& other) {
    if (IsSlippery(other)) b_TouchLayer12_17 = true;
}

// Sets the flag again at each stay, because leaving one of two slippery colliders clears it
// although the other is still touched.
void characterMovement::OnContactStay(Engine::Collider& other) {
    if (IsSlippery(other)) b_TouchLayer12_17 = true;
}

void characterMovement::OnContactExit(Engine::Collider& other) {
    if (IsSlippery(other)) b_TouchLayer12_17 = false;
}

bool characterMovement::IsSlippery(const Engine::Collider& other) {
    const int layer = other.Owner().Layer();
    return layer == kSlipperyLayer || layer == kOtherSlipperyLayer;
}

void characterMovement::OnDrawGizmos(Engine::Gizmos& gizmos) {
    gizmos.color = Engine::Color{1, 1, 0, 1};
    gizmos.DrawSphere(circlePos, kGizmoRadius);
    // Green stands for a floor ray that missed, blue for one that hit.
    gizmos.color = rayPosition == BodyPosition() ? Engine::Color{0, 1, 0, 1} : Engine::Color{0, 0, 1, 1};
    gizmos.DrawSphere(rayPosition, kGizmoRadius);
    gizmos.color = Engine::kWhite;
    gizmos.DrawSphere(BodyPosition() + Engine::kUp * kFeetHeight, overlapSize);
}

// Clamps an angle given in the range 0 to 360 against limits around zero. With limits of -60 and
// 60, 70 becomes 60, 290 becomes 300, and -30 is first turned into 330 and passes.
float characterMovement::ClampAngle(float angle, float from, float to) {
    constexpr float kTurn = 360;
    constexpr float kHalfTurn = 180;
    if (angle < 0) angle += kTurn;
    return angle > kHalfTurn ? std::max(angle, from + kTurn) : std::min(angle, to);
}

Engine::Routine characterMovement::waitToInitMouseMovement() {
    co_await Engine::EndOfFrame();
}

Engine::Vec3 characterMovement::BodyPosition() const {
    return rbBodyCharacter->Owner().Position();
}

void characterMovement::SetMaterial(const Engine::Ref<Engine::PhysicsMaterial>& material) const {
    if (charCol) charCol->SetMaterial(material);
}

void characterMovement::Freeze(bool position) const {
    // The argument decides only the first set of axes; the second is full either way.
    rbBodyCharacter->Freeze(position ? Engine::Axes::All() : Engine::Axes{}, Engine::Axes::All());
}

void characterMovement::Check(const Engine::Reader& reader) {
    Checks::Needs<Engine::Collider>(Owner(), reader);
    // An axis that input does not have would throw in every frame.
    for (const auto& [field, axis] : {std::pair{"s_mouseAxisX", &s_mouseAxisX}, {"s_mouseAxisY", &s_mouseAxisY}}) {
        // The value read is thrown away: the call is made for its exception, which becomes a
        // failure reported at the field that holds the name.
        try {
            static_cast<void>(Engine::Slot<Engine::Input>().Axis(*axis));
        } catch (const std::out_of_range& unknown) {
            reader.At(field).Fail(unknown.what());
        }
    }
}

}  // namespace Game
