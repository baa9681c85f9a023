#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/graphics/label.h"
#include "engine/scene/node.h"

namespace frellow {

/// One segment of the bonus roulette, whose node is turned to its place on the dial.
class RouletteBoardItem final : public Component {
public:
    RouletteBoardItem(int multiplier, float widthDegrees) : multiValue(multiplier), widthDegrees_(widthDegrees) {}

    bool IsUnder(float arrowDegrees) const;
    void SetSelected(bool isSelected);
    void Blink();

    const int multiValue;
    Color selectColor = Color::Hex(0xffee70);

private:
    void Build() override;

    float widthDegrees_;
    Ref<Label> multiText;
    Tween completeTween;
};

/// The bonus roulette: an arrow that swings over a dial of multipliers until it is stopped.
class RouletteHandler final : public Component {
public:
    void StartRotate();
    /// The selection stays.
    void StopRotate() { rotateTween.Kill(); }
    /// Blinks the selected segment.
    void RunCompleteAnim();
    /// The multiplier under the arrow, or 0 before it has swung.
    int GetValue() const { return selectedItem ? selectedItem->multiValue : 0; }

    /// Hears each new multiplier under the arrow.
    std::function<void(int)> onValueChange;
    /// The degrees to either side, and the seconds of one swing.
    float rangeRotateZ = 66;
    float speed = 0.8f;
    EaseFunction easeType = InOutSine;

private:
    void Build() override;
    void OnEnable() override { rouletteArrow->SetAngle(-rangeRotateZ); }
    void PointAt(float degrees);

    std::vector<Ref<RouletteBoardItem>> segments_;
    Ref<Node> rouletteArrow;
    Ref<RouletteBoardItem> selectedItem;
    int lastValue = -1;
    Tween rotateTween;
};

}  // namespace frellow
