#pragma once

#include <cstdint>

/// The time of day, safe from a player who sets the device's clock. The wall clock is believed once after each start
/// of the device; from then on time is counted by the device's uptime.
namespace frellow::TimeSource {

/// Milliseconds since 1970 in UTC. In local-time mode it is the wall clock as it stands.
std::int64_t UnixMilliseconds();

/// The testers' switch, kept in the preference "UseLocalTime".
bool UsesLocalTime();
void SetUsesLocalTime(bool useLocalTime);

}  // namespace frellow::TimeSource
