/*
 * Builds tweens that reach a graphic's color by reference, so the graphic must exist whenever they
 * run; Tint also sets the alpha that Fade moves.
 */
#include "engine/graphics/graphic.h"

namespace frellow {

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return TweenProperty(
        graphic, alpha, seconds, [&graphic] { return graphic.color.a; },
        [&graphic](float value) { graphic.color.a = value; });
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    return TweenProperty(
        graphic, color, seconds, [&graphic] { return graphic.color; },
        [&graphic](Color value) { graphic.color = value; });
}

}  // namespace frellow
