#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "foundation/save/save_data.h"
#include "ui/widgets/progress_bar.h"

namespace frellow {

/// The bar that fills toward the next chest.
class ChestSlider final : public Component {
public:
    /// Shows `from`, and after `delay` seconds counts on to the chest's own counter. A full one shakes.
    void Load(const ChestData& chestData, int from, int total, bool full, float delay);

    Ref<ProgressBar> slider;
    Ref<Image> chestIcon;
    Ref<Animator> animator;
    Ref<FadeGroup> canvasGroup;

private:
    void Build() override;

    Tween counting_;
    Tween scaleSequence_;
};

/// The picture of a kind of chest.
Sprite ChestSprite(ChestType type, bool isOpen);

}  // namespace frellow
