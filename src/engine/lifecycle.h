#pragma once

#include "engine/core/signal.h"

namespace frellow {

/// What the functions of Application read and write. Only the engine uses it.
struct Lifecycle {
    /// Tells the game of any change of pause or focus since the last call, and writes the preferences on leaving.
    void Announce();

    bool inBackground = false;
    bool windowFocused = true;
    int covers = 0;
    bool focused = true;
    bool quitRequested = false;
    int targetFrameRate = 60;
    Signal<bool> pauseChanged;
    Signal<> quitting;
};

}  // namespace frellow
