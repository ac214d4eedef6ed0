#pragma once

#include <cstdint>

/// The frame's view of time, in seconds. Main thread only; everything here is constant within a frame.
namespace Engine::Time {

inline constexpr float kPhysicsStep = 0.02F;

/// Game time: scaled, and standing still during a pause.
float Now();
float Delta();
/// Real time since the launch, as of the start of this frame. It goes on during a pause.
double Real();
float RealDelta();
std::int64_t FrameCount();

float Scale();
/// Takes effect with the next frame. A negative scale counts as 0.
void SetScale(float scale);

/// Zero or less asks for the default rate.
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Engine::Time
