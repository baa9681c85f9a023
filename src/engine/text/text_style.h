#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace frellow {

enum class FontWeight { Medium, Bold, Black };

/// Which face draws the characters that the Latin and Cyrillic one lacks.
enum class FontScript { Latin, Japanese, Korean };

/// How a label is set. Sizes are in the node's units.
struct TextStyle {
    float size = 44;
    Color color = kWhite;
    FontWeight weight = FontWeight::Bold;
    FontScript script = FontScript::Latin;

    /// Where the text sits in the rectangle, as an Anchor.
    Vec2 align = Anchor::kCenter;
    bool wraps = false;

    /// Text that is too large for its rectangle shrinks, down to this share of its size.
    float minScale = 0.55f;

    /// How far the outline reaches beyond the letters.
    float outline = 0;
    Color outlineColor = kBlack;

    /// How far below the text a second copy of the outline lies.
    float shadow = 0;
    float lineSpacing = 1;

    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }

    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Aligned(Vec2 value) const { return With(&TextStyle::align, value); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }

    bool operator==(const TextStyle&) const = default;
};

}  // namespace frellow
