/*
 * Checks which clock the game's time follows. The fixture controls both, the wall clock through
 * the settings and the uptime through a device that it puts in place of the sandbox's own. Tests
 * move one or both, run a frame or relaunch, and compare the time with the start.
 */
#include "platform/device/time_source.h"

#include "engine/files/prefs.h"
#include "platform/sandbox/device/sandbox_device.h"
#include "tests/platform/support/platform_test.h"

namespace frellow {
namespace {

constexpr std::int64_t kStart = 1'800'000'000'000;
constexpr std::int64_t kDay = 86'400'000;

/// A device whose uptime the test sets.
class RunningDevice final : public SandboxDevice {
public:
    explicit RunningDevice(const Uptime& uptime) : SandboxDevice("en"), uptime_(uptime) {}
    Uptime ReadUptime() const override { return uptime_; }

private:
    // A reference to the fixture's value, so a change in a test shows at the next reading and
    // lasts across relaunches.
    const Uptime& uptime_;
};

class TimeSourceTest : public PlatformTest {
protected:
    TimeSourceTest() {
        settings.wallClock = [this] { return wallClock; };
    }

    void Assemble() override {
        PlatformTest::Assemble();
        // Comes after the base Assemble, which installs the device that this one replaces.
        Provide<Device, RunningDevice>(uptime);
    }

    std::int64_t wallClock = kStart;
    Uptime uptime{"first boot", 5000};
};

TEST_F(TimeSourceTest, IgnoresTheWallClockUntilTheDeviceRestarts) {
    EXPECT_EQ(TimeSource::UnixMilliseconds(), kStart);

    // The wall clock jumps a day while the device runs for 1,000 ms more. Just the 1,000 ms may
    // count, even after a relaunch within the same boot.
    wallClock += kDay;
    uptime.milliseconds += 1000;
    Frames();
    EXPECT_EQ(TimeSource::UnixMilliseconds(), kStart + 1000);
    Relaunch();
    EXPECT_EQ(TimeSource::UnixMilliseconds(), kStart + 1000);

    // With a new boot the old uptime can no longer be compared, so the time is taken from the wall
    // clock again: the start plus one day.
    uptime = {"second boot", 20};
    Relaunch();
    EXPECT_EQ(TimeSource::UnixMilliseconds(), kStart + kDay);
}

TEST_F(TimeSourceTest, LocalTimeModeFollowsTheWallClockOnlyWhileItIsOn) {
    TimeSource::SetUsesLocalTime(true);
    EXPECT_EQ(Prefs::GetInt("UseLocalTime"), 1);
    EXPECT_EQ(TimeSource::UnixMilliseconds(), kStart);

    wallClock += kDay;
    Frames();
    EXPECT_EQ(TimeSource::UnixMilliseconds(), kStart + kDay);

    TimeSource::SetUsesLocalTime(false);
    // The uptime has not moved during this test, so leaving the mode leads back to the start and
    // drops the day.
    EXPECT_EQ(TimeSource::UnixMilliseconds(), kStart);
}

}  // namespace
}  // namespace frellow
