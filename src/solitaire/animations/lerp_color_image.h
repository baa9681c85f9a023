#pragma once

#include "engine/graphics/image.h"

namespace frellow::Solitaire {

/// Pulses a picture between two colours, on game time.
class LerpColorImage final : public Component {
public:
    explicit LerpColorImage(Image& picture) : image(picture) {}

    Color lerpedColorBegin = kWhite;
    Color lerpedColorEnd = kBlack;

    /// The seconds from one turn to the next. The whole way takes 1: with less it turns back early, with more it rests
    /// on the end colour.
    float blinkTime = 1;

private:
    void OnFrame() override;
    void OnDisable() override;

    Ref<Image> image;
};

}  // namespace frellow::Solitaire
