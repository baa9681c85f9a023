#pragma once

#include <cstdint>

/// The engine's clocks, in seconds. They are handed in from outside and stand still within a frame.
namespace frellow::Time {

/// The length of one physics step.
inline constexpr float kPhysicsStep = 0.02f;

/// Game time follows the time scale and stops while the application is paused.
double Now();
float Delta();
double SinceSceneLoad();
float Scale();
void SetScale(float scale);

/// Real time never stops. The time spent in the background counts in RealNow but in no frame's RealDelta.
double RealNow();
float RealDelta();

std::int64_t Frame();

/// The device's wall clock, as milliseconds since 1970 in UTC. The player can change it.
std::int64_t UnixMilliseconds();

/// How far the device's zone is ahead of UTC.
int UtcOffsetSeconds();

}  // namespace frellow::Time
