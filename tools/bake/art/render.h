#pragma once

#include "bake/art/bitmap.h"
#include "bake/art/drawing.h"

namespace frellow::bake {

/// Renders `drawing` at its own scale. Throws when its SVG cannot be rendered.
Bitmap Render(const Drawing& drawing);

}  // namespace frellow::bake
