#pragma once

#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace frellow {

class Painter;

/// Anything that is drawn, in its node's rectangle. Under a canvas graphics are drawn in tree order; elsewhere the
/// cameras draw them.
class Graphic : public Component {
public:
    /// Adds its quads in the node's own space. The painter already carries the transform, the fade and the clip.
    virtual void Draw(Painter& painter) const = 0;

    /// The size that it would like a layout to give it, when `width` is what it gets.
    virtual Vec2 PreferredSize(float /*width*/) const { return {}; }

    Color color = kWhite;

    /// Whether it catches touches, visible or not. Only under a canvas.
    bool raycastTarget = false;

    /// Not drawn while its node is turned over, like one side of a card.
    bool oneSided = false;

    /// Outside canvases, a higher order is drawn over a lower one whatever their depths.
    int sortOrder = 0;
};

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);

}  // namespace frellow
