#pragma once

#include "engine/animation/ease.h"
#include "engine/graphics/image.h"

namespace frellow {

/// Fades the whole screen in from black, from its first frame on, or back to black. Its node becomes a canvas.
class FadeCamera final : public Component {
public:
    /// From black to clear.
    void Reset() { Begin(false); }
    void RedoFade() { Reset(); }
    /// From clear to black, where it stays.
    void Reverse() { Begin(true); }

    float Alpha() const { return cover_->color.a; }

    /// The alpha over the seconds of a fade to clear.
    Curve FadeCurve{{{0, 1}, {0.6f, 0.7f, -1.8f, -1.2f}, {1, 0}}};

private:
    void Build() override;
    void OnFrame() override;
    void Begin(bool toBlack);

    Ref<Image> cover_;
    float time = 0;
    bool done = false;
    bool reverse = false;
};

}  // namespace frellow
