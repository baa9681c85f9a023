#pragma once

#include "engine/core/math.h"

struct ImVec4;

/// The look of the debug panel: the game's night green and gold, with controls large enough for a finger.
namespace frellow::ImGuiTheme {

/// In canvas units.
inline constexpr float kFontSize = 40;

inline constexpr Color kSelected = Color::Hex(0x8f5200);
inline constexpr Color kTab = Color::Hex(0x16402b);
inline constexpr Color kMuted = Color::Hex(0xa9c7b5);

ImVec4 ToImGui(Color color);

/// Styles the library's current context for so many pixels to a canvas unit.
void Apply(float pixelsPerUnit);

}  // namespace frellow::ImGuiTheme
