#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/graphics/bitmap.h"

namespace frellow {

/// Bitmap::Decode without holding up a frame on the display: a large picture takes longer than a frame, so there a
/// worker decodes it, and the result comes with a later frame. A run that no one sees decodes at once, as it need not
/// keep its frames short and repeats exactly.
///
/// Null when the bytes are not a picture. The bitmap is shared rather than copied, and whoever takes it may move it.
Task<std::shared_ptr<Bitmap>> DecodeAside(const Object& owner, std::string bytes);

}  // namespace frellow
