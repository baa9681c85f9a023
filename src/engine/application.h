#pragma once

#include "engine/core/signal.h"

/// The state of the running application, as the game sees it.
namespace frellow::Application {

/// While paused, only objects that run while paused get their calls, and game time stands still.
bool IsPaused();
bool IsFocused();

/// Pauses the application, as a phone does when something covers it. Each Cover is undone by one Uncover.
/// Both take effect at the end of the frame.
void Cover();
void Uncover();

/// Raised after the components have heard of the same thing, for objects that are not components.
Signal<bool>& PauseChanged();
Signal<>& Quitting();

/// Asks whoever steps the engine to quit after this frame.
void RequestQuit();
bool IsQuitRequested();

/// The most frames a second that a window runs.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace frellow::Application
