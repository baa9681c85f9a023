#pragma once

#include "app/options.h"
#include "engine/engine.h"

namespace frellow {

/// One run of the whole game: an engine with the outside services, the hosts and the scenes in place.
/// The first scene loads on the first step.
class GameRun {
public:
    /// On the desktop the game has the real clock, browser and clipboard, and a seed of its own unless given one.
    static GameRun OnDesktop(const Options& options);

    /// Sealed off from all that, the same options and input give the same run. `startTime` is the wall clock.
    static GameRun OnVirtualTime(const Options& options, std::int64_t startTime);

    /// Puts the game into an engine that the caller has made.
    /// Like the two above, it throws one line that names the cause when the game cannot start.
    static void Install(const Options& options, bool usesDesktop = false);

    Engine& GetEngine() { return engine_; }

private:
    GameRun(const EngineSettings& settings, const Options& options, bool usesDesktop);

    Engine engine_;
};

}  // namespace frellow
