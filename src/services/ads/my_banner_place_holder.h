#pragma once

#include "engine/scene/component.h"

namespace frellow {

/// Keeps its node a little taller than the banner, so that what is laid out above it stays clear of the ad.
class MyBannerPlaceHolder final : public Component {
private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Measure();

    Ref<Node> rectTransform;
    /// In game time.
    double lastUpdateTime = 0;
};

}  // namespace frellow
