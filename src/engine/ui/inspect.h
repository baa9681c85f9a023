#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// The interface as a player finds it, for tests and tools. Rectangles are in screen pixels.
namespace frellow::Inspect {

/// A button that the player can see.
struct ButtonInfo {
    std::string name;

    /// Where a tap reaches it: its node's rectangle, less what a mask above it or the edge of the screen cuts off.
    Rect rect;

    /// Whether nothing is cut off.
    bool whole = true;

    /// The name of the scrolling list that it lies in, which may carry it beneath the buttons around the list. Empty
    /// for none.
    std::string list;
};

/// A text that the player can see.
struct LabelInfo {
    /// Without its tags.
    std::string text;

    /// Around the text itself.
    Rect rect;
    bool fits = true;
    bool hasMissingGlyphs = false;
};

/// A graphic that draws and works controls of its own, which have no nodes, and says where they are.
class SelfDrawn {
public:
    virtual std::vector<ButtonInfo> DrawnButtons() const = 0;
    virtual std::vector<LabelInfo> DrawnLabels() const = 0;

protected:
    ~SelfDrawn() = default;
};

/// The buttons that a tap in their middle would click, back to front.
std::vector<ButtonInfo> Buttons();

/// Where to tap the topmost of them that has this name, unless a tap there would not be taken yet.
std::optional<Vec2> FindButton(std::string_view name);

/// Says that there is no such button, and which there are.
std::string DescribeMissingButton(std::string_view name);

/// The labels that are drawn on the screen, back to front, whether or not something is drawn over them.
std::vector<LabelInfo> Labels();

}  // namespace frellow::Inspect
