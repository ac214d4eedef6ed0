#pragma once

#include <string>
#include <vector>

#include "engine/assets/Curve.h"
#include "engine/physics/ContactListener.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/Component.h"
#include "engine/scene/ProjectSettings.h"

namespace Engine {
class CapsuleCollider;
class PhysicsMaterial;
class Rigidbody;
}  // namespace Engine

namespace Game {

class scPreventClimbing;

/// A first-person body for keyboard and mouse: the mouse looks, the arrow keys (or WASD) push a physics body over the
/// ground, C crouches, M runs and Space jumps. Its object must also hold the body's capsule: contacts are heard there.
///
/// The body's origin is at its feet: the floor rays start 0.1 above it and the feet overlap 0.334 above it. Give the
/// rigid body no gravity of its own; this applies it, and takes it away on walkable ground where nothing pulls.
class characterMovement : public Engine::Component, public Engine::ContactListener, public Engine::GizmoSource {
public:
    /// Gravity along the up axis, in metres a second squared.
    static constexpr float globalGravity = -9.81F;

    static void Describe(Engine::Fields<characterMovement>& fields);

    // For on-screen controls: each sets its own direction and clears the other three.
    void MoveForward();
    void MoveBackward();
    void MoveLeft();
    void MoveRight();
    /// Clears all four directions and the ramp that eases them in.
    void StopMoving();
    /// Flips crouching, when crouching is allowed.
    void AP_Crouch();
    void charaStopMoving();
    /// Runs the body movement, unless `b_MobileMovement_Stick` says an on-screen stick does.
    void charaGeneralMovementController();
    /// Pushes the body up, harder each frame, until the push reaches `jumpForce`.
    Engine::Routine Jump();
    /// Starts `Jump`: what a button or the Space key calls.
    void StartJump();

    // An on-screen stick and touch look are not part of the desktop body: these do nothing.
    void AP_Mobile_bodyMovement_LeftStick() {}
    void CamRotationMobile() {}
    void bodyRotationMobile() {}
    void pointerDrag() {}
    void pointerUp() {}
    void pointerDrag_MoveWithLeftStick() {}
    void pointerUp_MoveWithLeftStick() {}

    /// The force of one physics step, along the ground and towards where the camera looks.
    void bodyMovement();

    // Settings that the operations read.
    Engine::Ref<Engine::Rigidbody> rbBodyCharacter;
    Engine::Ref<Engine::SceneObject> tangentStartPosition;
    Engine::Ref<Engine::SceneObject> objCamera;
    Engine::Ref<Engine::SceneObject> addForceObj;
    std::string s_mouseAxisX = "Mouse X";
    std::string s_mouseAxisY = "Mouse Y";
    float speedKeybordMovement = 2;
    float minimum = -60;
    float maximum = 60;
    float characterSpeed = 2;
    float sensibilityMouse = 2;
    bool b_MoveForward = false;
    bool b_MoveBackward = false;
    bool b_MoveLeft = false;
    bool b_MoveRight = false;
    bool b_MobileMovement_Stick = true;
    float smoothStart = 0;
    Engine::Curve animationCurveMobileSmoothMove;
    Engine::LayerMask myLayerMask;
    float BrakeForce = 35;
    float Coeff = 0.15F;
    float MaxSpeed = 1;
    Engine::Ref<scPreventClimbing> preventClimbing;
    bool allowCrouch = false;
    bool b_Crouch = false;
    float targetScaleCrouch = 0.5F;
    float refScaleCrouch = 1;
    float crouchSpeed = 3;
    float heightCheck = 2.05F;
    Engine::LayerMask layerCheckCrouch;
    float speedMultiplier = 3;
    float currentSpeedMultiplier = 1;
    bool b_AllowRun = false;
    bool isRunning = false;
    float gravityScale = 1;
    float MaxAngle = 70;
    float currentAngle = 0;
    Engine::Vec3 circlePos{0};
    Engine::Vec3 rayPosition{0};
    bool isOnFloor = true;
    float hitDistance = 0.35F;
    float hitDistanceMin = 0.45F;
    float hitDistanceMax = 0.75F;
    Engine::LayerMask myLayer;
    Engine::Ref<Engine::PhysicsMaterial> pMove;
    Engine::Ref<Engine::PhysicsMaterial> pStop;
    Engine::Ref<Engine::PhysicsMaterial> pIce;
    Engine::Ref<Engine::CapsuleCollider> charCol;
    Engine::LayerMask myLayer02;
    float overlapSize = 0.5F;
    bool b_Overlap = false;
    bool b_TouchLayer12_17 = false;
    float fallCurve = 0;
    Engine::Curve animFallCurve;
    float GravityFallSpeed = 4;
    float jumpForce = 4;
    float jumpSpeed = 10;
    bool b_IsJumping = false;

    // This frame's input.
    float XAxis = 0;
    float YAxis = 0;
    float currentDesktop_X_Axis = 0;
    float currentDesktop_Y_Axis = 0;
    float mouseHorizontal = 0;
    float mouseVertical = 0;
    float mouseInputX = 0;
    float mouseY = 0;
    float tmpXAxis = 0;
    float tmpYAxis = 0;
    float mouseYLastValue = 0;
    float joyInput = 0;

    // Settings that other controls of the same body use; the desktop body keeps them as they are.
    bool SeeInspector = true;
    Engine::Ref<Engine::SceneObject> refHead;
    int forwardKeyboard = 0;
    int backwardKeyboard = 1;
    int leftKeyboard = 2;
    int rightKeyboard = 3;
    int VerticalAxisBody = 0;
    int HorizontalAxisBody = 1;
    int JoystickVerticalAxisCam = 2;
    int JoystickHorizontalAxisCam = 3;
    bool mouseInvertYAxisCam = false;
    bool joystickInvertYAxisCam = false;
    float mouseInGameSensibilty = 0;
    float gamepadLookInGameSensibilty = 0;
    int JoystickCrouch = 2;
    int KeyboardCrouch = 2;
    Engine::Curve animationCurveMouse;
    float sensibilityJoystick = 2;
    Engine::Curve animationCurveJoystick;
    float sensibilityMobile = 2;
    Engine::Curve animationCurveMobile;
    bool b_MobileCamRotation_Stick = true;
    float mobileSpeedRotation = 1;
    std::vector<Engine::Vec2> arrStartPos = std::vector<Engine::Vec2>(10);
    float LeftStickSensibility = 5;
    float yRot = 0;
    bool moreInfoMaxAngle = true;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnContactEnter(Engine::Collider& other) override;
    void OnContactStay(Engine::Collider& other) override;
    void OnContactExit(Engine::Collider& other) override;
    void OnDrawGizmos(Engine::Gizmos& gizmos) override;
    void Check(const Engine::Reader& reader) override;

    static float returnInvertMouseAxis() { return 1; }
    static float returnInvertJoystickAxis() { return 1; }
    static float ClampAngle(float angle, float from, float to);
    void bodyRotation();
    Engine::Routine waitToInitMouseMovement();

    /// One keyboard axis, eased towards the keys that are held: the positive key wins when both are.
    float KeyboardAxis(float current, bool negative, bool positive) const;
    void ReadCrouchAndRun();
    void FeetOverlap();
    void FloorRay();
    void Gravity();
    void CrouchHeight();
    bool HasHeadRoom() const;
    bool AnyDirection() const { return b_MoveForward || b_MoveBackward || b_MoveLeft || b_MoveRight; }
    Engine::Vec3 BodyPosition() const;
    void SetMaterial(const Engine::Ref<Engine::PhysicsMaterial>& material) const;
    /// Lets the body turn no more, and move or not.
    void Freeze(bool position) const;
    bool IsWalkable() const { return currentAngle >= kFlatAngle - MaxAngle; }
    static bool IsSlippery(const Engine::Collider& other);

    /// The angle between the ground's normal and straight down on level ground.
    static constexpr float kFlatAngle = 180;
};

}  // namespace Game
