/*
 * Keeps the run's pause and focus state and tells the game when it changes. The Application
 * functions read or set shared flags, and Announce later compares these with what it last
 * announced and calls the world only for differences.
 */
#include "engine/application.h"

#include <utility>

#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/files/prefs.h"
#include "engine/input/input.h"
#include "engine/lifecycle.h"
#include "engine/scene/world.h"

namespace frellow {

void Lifecycle::Announce() {
    World& world = RunLocal<World>();
    const bool paused = inBackground || covers > 0;
    // Pausing overrides the window: with one cover over a focused window, paused is true and
    // hasFocus false.
    const bool hasFocus = windowFocused && !paused;
    // The new state is stored before any call goes out, so a handler that asks IsPaused or
    // IsFocused gets the new answer.
    const bool pauseHasChanged = std::exchange(RunLocal<Clocks>().paused, paused) != paused;
    const bool focusHasChanged = std::exchange(focused, hasFocus) != hasFocus;

    if (focusHasChanged && !hasFocus) {
        if (Input::IsPointerDown()) Input::PushCancel();
        world.CallFocus(false);
    }
    if (pauseHasChanged) {
        world.CallPause(paused);
        Guarded([&] { pauseChanged.Emit(paused); });
    }
    if (focusHasChanged && hasFocus) world.CallFocus(true);
    // Saving comes last so that preferences set by the handlers above are included.
    if ((pauseHasChanged || focusHasChanged) && !hasFocus) Prefs::Save();
}

namespace Application {

bool IsPaused() {
    return RunLocal<Clocks>().paused;
}

bool IsFocused() {
    return RunLocal<Lifecycle>().focused;
}

void Cover() {
    ++RunLocal<Lifecycle>().covers;
}

void Uncover() {
    --RunLocal<Lifecycle>().covers;
}

Signal<bool>& PauseChanged() {
    return RunLocal<Lifecycle>().pauseChanged;
}

Signal<>& Quitting() {
    return RunLocal<Lifecycle>().quitting;
}

void RequestQuit() {
    RunLocal<Lifecycle>().quitRequested = true;
}

bool IsQuitRequested() {
    return RunLocal<Lifecycle>().quitRequested;
}

int TargetFrameRate() {
    return RunLocal<Lifecycle>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    RunLocal<Lifecycle>().targetFrameRate = framesPerSecond;
}

}  // namespace Application
}  // namespace frellow
