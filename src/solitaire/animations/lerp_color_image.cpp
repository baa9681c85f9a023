/*
 * Works the colour out from the clock in each frame, and puts the begin colour back when the
 * component is disabled.
 */
#include "solitaire/animations/lerp_color_image.h"

#include "engine/core/time.h"

namespace frellow::Solitaire {

void LerpColorImage::OnFrame() {
    const float share = Clamp01(PingPong(static_cast<float>(Time::Now()), blinkTime));
    image->color = Lerp(lerpedColorBegin, lerpedColorEnd, share);
}

void LerpColorImage::OnDisable() {
    if (image) image->color = lerpedColorBegin;
}

}  // namespace frellow::Solitaire
