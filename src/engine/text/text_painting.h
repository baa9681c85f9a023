#pragma once

#include "engine/graphics/painter.h"
#include "engine/text/text_layout.h"

namespace frellow {

/// The screen pixels to one of the painter's units, along the axis that has more.
float PixelsPerUnit(const Painter& painter);

/// Draws the shadow, the outline and the letters, with the top left of the text at the painter's origin.
/// Upright text is drawn pixel for pixel. Text that is zooming is scaled from one of a few sizes instead, so that a
/// tween does not make new glyphs on every frame.
void PaintText(const Painter& painter, const TextBlock& block, const TextStyle& style, Color color, bool isZooming);

}  // namespace frellow
