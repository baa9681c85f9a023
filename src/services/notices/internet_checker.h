#pragma once

#include <string>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/core/signal.h"
#include "foundation/core/singleton.h"

namespace frellow {

/// Pings a few public addresses every few seconds, from its first frame on, and announces when the result changes.
/// Once a check finds that ads are removed, it stops for the rest of the run.
class InternetChecker final : public Singleton<InternetChecker> {
public:
    /// Starts the checks when they have not begun.
    void Initialize();
    /// The last result; true before the first.
    static bool InternetAvailable();

    Signal<bool> InternetAvailabilityChanged;
    Signal<> stopped;

    /// In real seconds: the pause after each check, and how long one waits for a reply.
    float CheckDelay = 2;
    float MaxResponseTime = 3;
    /// The addresses pinged; an empty one is left out.
    std::string IP1;
    std::string IP2;
    std::string IP3;

private:
    void Build() override;
    void OnFirstFrame() override { Initialize(); }
    Routine KeepChecking();
    Task<bool> Check();

    bool hasBegun_ = false;
    bool isAvailable_ = true;
};

}  // namespace frellow
