#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace frellow {

/// A folder of its own under the system's temporary one, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// The base of every fixture: a run without a window, on virtual time, in a data folder of its own.
/// A test fails when the frame loop caught an exception that the test did not expect.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;

    EngineTest();
    void SetUp() override { Launch(); }
    void TearDown() override;

    /// Called on every launch, for a floor's fixture to provide its hosts and build its scene.
    virtual void Assemble() {}

    /// Starts a run on the same data folder. The wall clock goes on from where the last run left it.
    void Launch();
    void Quit();

    /// Ends the run without the quit calls, as a killed process does.
    void Kill();
    void Relaunch();

    void Frames(int count = 1);
    void Run(double seconds);

    /// Whether the condition came true within the limit.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Goes to the background for that long and returns.
    void Away(double seconds);

    /// Touches in screen pixels, by the real input path.
    void Tap(Vec2 point);
    void Tap(const Node& node);
    void Drag(Vec2 from, Vec2 to, int frames = 8);

    /// Taps the topmost reachable button of this name; the test fails when there is none.
    void Press(std::string_view name);
    bool CanPress(std::string_view name) const;

    /// Whether a label on the screen holds this text.
    bool Shows(std::string_view text) const;

    /// Writes the screen to a PNG file.
    void Shot(const std::filesystem::path& file);

    /// How many lines of the log hold this text, over all the runs of the test.
    int Logged(std::string_view text) const;

    TemporaryFolder folder;
    EngineSettings settings;
    std::unique_ptr<Engine> engine;
    int expectedExceptions = 0;

    /// Whether Logged can count, which keeps every line of the log in memory. Set before the launch.
    bool keepsLog = true;

    /// Something to own a test's listeners, routines and tweens.
    Object owner;

private:
    std::vector<std::string> log_;
    int exceptions_ = 0;
};

}  // namespace frellow
