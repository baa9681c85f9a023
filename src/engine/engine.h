#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/core/log_file.h"
#include "engine/core/math.h"
#include "engine/core/run_local.h"
#include "engine/files/folder_lock.h"

namespace frellow {

/// Everything that a run takes from outside. The same settings and input give the same run.
struct EngineSettings {
    std::filesystem::path dataFolder;

    /// Empty for the folder that the build made.
    std::filesystem::path assetFolder;
    glm::ivec2 screenSize{540, 960};
    std::uint64_t seed = 1;

    /// Gives milliseconds since 1970. Without one, the wall clock runs with real time from `virtualStart`.
    std::function<std::int64_t()> wallClock;
    std::int64_t virtualStart = 1'781'524'800'000;  // Monday 15 June 2026, noon
    int utcOffsetSeconds = 0;
    bool logToTerminal = true;
};

/// One run of the application: it owns the tree and every RunLocal, and advances only when stepped.
/// It needs no window. One exists at a time.
class Engine {
public:
    /// Throws when the data folder cannot be written, or another run is using it.
    explicit Engine(const EngineSettings& settings);

    /// Destroys the tree. Without Quit before it, nothing is saved, as when the process is killed.
    ~Engine();

    /// Runs one frame of so many real seconds: posted calls, a pending scene load, input, first-frame calls, physics
    /// steps, frame calls, tweens, coroutines, late-frame calls, layout, end-of-frame coroutines, destruction.
    void Step(double seconds);

    /// Lets real time pass without a frame, as in the background.
    void Skip(double seconds);

    /// Going to the background takes the focus and pauses; coming back undoes both.
    void SetInBackground(bool inBackground);
    void SetFocused(bool focused);

    /// Makes the quit calls and writes the preferences.
    void Quit();

private:
    void StepPhysics();

    FolderLock lock_;
    LogFile log_;
    RunStorage storage_;
    double physicsBacklog_ = 0;
    bool hasQuit_ = false;
};

}  // namespace frellow
