/*
 * Tells the time as the instant of boot plus the uptime, so a later change of the wall clock
 * matters only in local-time mode. The boot instant is held for the run and, if the device names
 * its boot, in the preferences for later runs.
 */
#include "platform/device/time_source.h"

#include <optional>
#include <string>

#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/files/prefs.h"
#include "platform/device/device.h"

namespace frellow::TimeSource {
namespace {

constexpr std::string_view kUseLocalTimeKey = "UseLocalTime";
constexpr std::string_view kBootIdKey = "time_source_boot_id";
constexpr std::string_view kBootTimeKey = "time_source_boot_time";

/// The instant at which the uptime was zero: as an earlier run since this boot found it, or else by the wall clock.
std::int64_t FindBootTime() {
    const Uptime uptime = Use<Device>().ReadUptime();
    const std::int64_t byWallClock = Time::UnixMilliseconds() - uptime.milliseconds;
    if (uptime.bootId.empty()) return byWallClock;

    const std::optional<std::int64_t> stored = Strings::ParseInt64(Prefs::GetString(kBootTimeKey));
    // Another id means a restart, which makes the stored instant stale. At uptime 5,000 and wall
    // clock 1,000,000 it is stored as 995,000; at uptime 9,000 the time is then 1,004,000.
    if (stored && Prefs::GetString(kBootIdKey) == uptime.bootId) return *stored;
    Prefs::SetString(kBootIdKey, uptime.bootId);
    Prefs::SetString(kBootTimeKey, std::to_string(byWallClock));
    return byWallClock;
}

struct Boot {
    std::int64_t unixMilliseconds = FindBootTime();
};

}  // namespace

std::int64_t UnixMilliseconds() {
    // Read before the mode is checked, so the first call settles it even in local-time mode.
    const std::int64_t bootTime = RunLocal<Boot>().unixMilliseconds;
    return UsesLocalTime() ? Time::UnixMilliseconds() : bootTime + Use<Device>().ReadUptime().milliseconds;
}

bool UsesLocalTime() {
    return Prefs::GetInt(kUseLocalTimeKey) == 1;
}

void SetUsesLocalTime(bool useLocalTime) {
    Prefs::SetInt(kUseLocalTimeKey, useLocalTime ? 1 : 0);
}

}  // namespace frellow::TimeSource
