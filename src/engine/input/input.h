#pragma once

#include <optional>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace frellow {

FRELLOW_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// The first finger, or the mouse. Positions are screen pixels from the top left.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Backspace, Enter, Escape };

}  // namespace frellow

/// This frame's input. A press and its release never share a frame, however quick they were.
namespace frellow::Input {

std::optional<Touch> FirstTouch();
bool IsPointerDown();
Vec2 PointerPosition();

/// Notches turned this frame, positive away from the player.
float Wheel();
const std::string& TypedText();
bool WasPressed(Key key);

// What a window or a test feeds in. It shows on the following frames.

void PushDown(Vec2 position);
void PushMove(Vec2 position);
void PushUp(Vec2 position);
void PushCancel();
void PushWheel(float notches);
void PushText(std::string text);
void PushKey(Key key);

/// Takes this frame's share of what was fed in. The engine calls it.
void BeginFrame();

}  // namespace frellow::Input
