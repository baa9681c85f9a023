#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/graphics/label.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/node.h"

namespace frellow {

/// One segment of the bonus roulette, whose node is turned to its place on the dial.
class RouletteBoardItem final : public Component {
public:
    explicit RouletteBoardItem(int multiplier) : multiValue(multiplier) {}

    void SetSelected(bool isSelected);
    void Blink();

    const int multiValue;
    Color selectColor = Color::Hex(0xffee70);

private:
    void Build() override;

    Ref<Label> multiText;
    Tween completeTween;
};

/// Marks the box under a segment's label as that segment's, for the arrow to find.
class RouletteItemCollider final : public Component {
public:
    explicit RouletteItemCollider(RouletteBoardItem& item) : rouletteBoardItem(item) {}

    Ref<RouletteBoardItem> rouletteBoardItem;
};

/// The tip of the swinging needle: a trigger that lights each segment it passes over and remembers the last.
class RouletteArrow final : public Component {
public:
    /// Each segment entered.
    std::function<void(RouletteBoardItem&)> onColliderEnter;
    Ref<RouletteBoardItem> selectedItem;
    Ref<Collider2D> collider2D;

private:
    void Build() override;
    void OnFirstFrame() override { localPosition = GetNode().LocalPosition(); }
    /// The swing may not carry the tip away from the needle.
    void OnFrame() override { GetNode().SetLocalPosition(localPosition); }
    void Enter(Collider2D& other);
    static void Exit(Collider2D& other);

    Vec3 localPosition{};
};

/// The bonus roulette: an arrow that swings over a dial of multipliers until it is stopped.
class RouletteHandler final : public Component {
public:
    void StartRotate();
    /// The selection stays.
    void StopRotate();
    /// Blinks the selected segment.
    void RunCompleteAnim();
    /// The multiplier under the arrow, or 0 before it has swung.
    int GetValue() const { return rouletteArrow->selectedItem ? rouletteArrow->selectedItem->multiValue : 0; }

    /// Hears each new multiplier under the arrow.
    std::function<void(int)> onValueChange;
    /// The degrees to either side, and the seconds of one swing.
    float rangeRotateZ = 66;
    float speed = 0.8f;
    EaseFunction easeType = InOutSine;

    /// The layer on which the arrow and the segments meet, and nothing else.
    static constexpr int kLayer = 11;

private:
    void Build() override;
    void OnEnable() override { rotateTransform->SetAngle(-rangeRotateZ); }

    Ref<Node> rotateTransform;
    Ref<RouletteArrow> rouletteArrow;
    int lastValue = -1;
    Tween rotateTween;
};

}  // namespace frellow
