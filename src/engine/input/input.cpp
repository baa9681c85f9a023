/*
 * Queues what a window or a test feeds in and hands it out frame by frame. BeginFrame swaps in all
 * the wheel, text and keys at once, but takes from the touch queue one phase at a time, so touches
 * can lag behind keys that came with them. The getters only read what the last BeginFrame settled.
 */
#include "engine/input/input.h"

#include <deque>
#include <utility>
#include <vector>

#include "engine/core/run_local.h"

namespace frellow::Input {
namespace {

/// What arrives besides touches.
struct Extras {
    float wheel = 0;
    std::string text;
    std::vector<Key> keys;
};

struct State {
    std::deque<Touch> queued;
    Extras incoming;

    std::optional<Touch> touch;
    Vec2 pointer{};
    bool isDown = false;
    Extras current;
};

/// Takes the next thing that happened to the finger, or nothing when it lay still or was off the screen.
std::optional<TouchPhase> TakePhase(State& state) {
    // Down, two moves and up take three frames: Began, one Moved at the last position, then Ended.
    std::optional<TouchPhase> phase;
    while (!state.queued.empty()) {
        const Touch next = state.queued.front();

        // Moves merge, but keep a frame apart from the release, so that even the quickest drag is seen as one.
        if (phase && next.phase != TouchPhase::Moved) break;
        state.queued.pop_front();
        // A cancel carries no real position, so the pointer stays where it was.
        if (next.phase != TouchPhase::Canceled) state.pointer = next.position;

        // A press counts only while up, and a move or release only while down. A dropped move has
        // still moved the pointer, as when a mouse hovers.
        const bool isPossible = (next.phase == TouchPhase::Began) != state.isDown;
        if (!isPossible) continue;
        phase = next.phase;
        if (phase != TouchPhase::Moved) break;
    }
    return phase;
}

void Push(TouchPhase phase, Vec2 position) {
    RunLocal<State>().queued.push_back({phase, position});
}

}  // namespace

void BeginFrame() {
    State& state = RunLocal<State>();
    state.current = std::exchange(state.incoming, {});

    const Vec2 before = state.pointer;
    const std::optional<TouchPhase> phase = TakePhase(state);
    state.touch.reset();
    if (!phase && !state.isDown) return;

    // A press has no delta, since isDown still tells of the frame before. Merged moves give their
    // whole distance.
    const Vec2 delta = state.isDown ? state.pointer - before : Vec2(0);
    state.touch = Touch{phase.value_or(TouchPhase::Stationary), state.pointer, delta};
    state.isDown = !state.touch->IsLifted();
}

std::optional<Touch> FirstTouch() {
    return RunLocal<State>().touch;
}

bool IsPointerDown() {
    return RunLocal<State>().isDown;
}

Vec2 PointerPosition() {
    return RunLocal<State>().pointer;
}

float Wheel() {
    return RunLocal<State>().current.wheel;
}

const std::string& TypedText() {
    return RunLocal<State>().current.text;
}

bool WasPressed(Key key) {
    return std::ranges::count(RunLocal<State>().current.keys, key) > 0;
}

void PushDown(Vec2 position) {
    Push(TouchPhase::Began, position);
}

void PushMove(Vec2 position) {
    Push(TouchPhase::Moved, position);
}

void PushUp(Vec2 position) {
    Push(TouchPhase::Ended, position);
}

void PushCancel() {
    Push(TouchPhase::Canceled, {});
}

void PushWheel(float notches) {
    RunLocal<State>().incoming.wheel += notches;
}

void PushText(std::string text) {
    RunLocal<State>().incoming.text += text;
}

void PushKey(Key key) {
    RunLocal<State>().incoming.keys.push_back(key);
}

}  // namespace frellow::Input
