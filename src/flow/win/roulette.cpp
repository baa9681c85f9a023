/*
 * Builds the bonus roulette and finds its multiplier through trigger contacts instead of from the
 * needle's angle. A tween swings the arrow, whose small tip enters the box under each segment's
 * label; the tip lights that segment, remembers it and tells the handler, which passes on changed
 * values. Stopping the needle also switches off its tip, and the remembered segment then remains
 * the result. The tip and the boxes have to lie at the same radius and on the same layer to meet.
 */
#include "flow/win/roulette.h"

#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include "ui/kit/kit.h"

namespace frellow {
namespace {

// As the dial is drawn, from the left.
constexpr std::array kMultipliers{2, 3, 5, 3, 2};
// Five segments of 28 degrees span 70 to either side, so the default swing of 66 turns back inside
// the outermost ones.
constexpr float kSegmentDegrees = 28;
constexpr float kLabelRadius = 262;
/// The segments' boxes sit under their labels and meet at the lines between them.
constexpr float kBoxHeight = 60;
constexpr float kTipSize = 8;

constexpr int kBlinks = 3;
constexpr float kBlinkSeconds = 0.15f;

// Both sides of a contact are made here, so they agree on the layer. The mask has only that
// layer's bit set, 1 << 11 or 2048.
Collider2D& MakeTrigger(Node& node) {
    Collider2D& collider = node.SetLayer(RouletteHandler::kLayer).GetOrAdd<Collider2D>();
    collider.isTrigger = true;
    collider.layerMask = 1u << RouletteHandler::kLayer;
    return collider;
}

}  // namespace

void RouletteBoardItem::Build() {
    multiText =
        Kit::AddLabel(GetNode(), "Multiplier", Phrase::Fixed(fmt::format("x{}", multiValue)), Styles::Outlined(56));
    multiText->GetNode().SetOffset({0, kLabelRadius});
    // The width of a flat box that spans 28 degrees at radius 262: 2 * 262 * tan(14°), about 131.
    // A change of the angle or the radius carries through to it.
    const float width = 2 * kLabelRadius * std::tan(glm::radians(kSegmentDegrees / 2));
    Node& box = GetNode().AddChild("Box").Place({0, kLabelRadius}, {width, kBoxHeight});
    MakeTrigger(box);
    box.Add<RouletteItemCollider>(*this);
}

void RouletteBoardItem::SetSelected(bool isSelected) {
    multiText->color = isSelected ? selectColor : kWhite;
}

void RouletteBoardItem::Blink() {
    // An earlier run is ended first, or two sequences would write the same colour.
    completeTween.Kill();
    Sequence blinks(*this);
    // Each blink goes to the select colour and back, so three take 0.9 seconds and leave the label
    // white.
    for (int blink = 0; blink < kBlinks; ++blink) {
        blinks.Append(Tint(*multiText, selectColor, kBlinkSeconds).Ease(InOutQuad));
        blinks.Append(Tint(*multiText, kWhite, kBlinkSeconds).Ease(InOutQuad));
    }
    completeTween = blinks;
}

void RouletteArrow::Build() {
    collider2D = MakeTrigger(GetNode());
    // It looks only while the needle swings.
    collider2D->SetEnabled(false);
    collider2D->entered.Connect(*this, &RouletteArrow::Enter);
    collider2D->exited.Connect(*this, &RouletteArrow::Exit);
}

void RouletteArrow::Enter(Collider2D& other) {
    const RouletteItemCollider* box = other.GetNode().Get<RouletteItemCollider>();
    // Contacts with anything that isn't a segment's box are passed over.
    if (!box || !box->rouletteBoardItem) return;
    RouletteBoardItem& item = *box->rouletteBoardItem;
    item.SetSelected(true);
    // Stored before the callback, so that a listener asking for the value gets the new one.
    selectedItem = item;
    if (onColliderEnter) onColliderEnter(item);
}

// Only takes the light away. The selected item is kept, so there is still a value between leaving
// one box and entering the next.
void RouletteArrow::Exit(Collider2D& other) {
    const RouletteItemCollider* box = other.GetNode().Get<RouletteItemCollider>();
    if (box && box->rouletteBoardItem) box->rouletteBoardItem->SetSelected(false);
}

void RouletteHandler::Build() {
    Node& hub = GetNode().SetSize({720, 400}).AddChild("Hub").Place({0, 40}, {}, Anchor::kBottom);
    hub.Spawn<Image>("Dial", "home/roulette_arc").GetNode().SetPivot(Anchor::kBottom);
    // The first segment's angle, 28 * 4 / 2 = 56. Stepping down by 28 gives 56, 28, 0, -28 and
    // -56, which puts the middle multiplier upright.
    float degrees = kSegmentDegrees * (kMultipliers.size() - 1) / 2;
    for (const int multiplier : kMultipliers) {
        hub.AddChild("Segment").SetAngle(degrees).Add<RouletteBoardItem>(multiplier);
        degrees -= kSegmentDegrees;
    }
    rotateTransform = hub.AddChild("Arrow");
    rotateTransform->Spawn<Image>("Needle", "home/roulette_needle").GetNode().SetOffset({0, 90});
    rouletteArrow = rotateTransform->Spawn<RouletteArrow>("Tip");
    // At the radius of the boxes' centres, so the tip passes through them.
    rouletteArrow->GetNode().Place({0, kLabelRadius}, Vec2(kTipSize));
    rouletteArrow->onColliderEnter = [this](const RouletteBoardItem& item) {
        // Tells the listener only when the number differs from the last one.
        if (std::exchange(lastValue, item.multiValue) != item.multiValue && onValueChange) onValueChange(lastValue);
    };
}

void RouletteHandler::StartRotate() {
    // Ends an earlier swing, so that two tweens never turn the arrow at once.
    StopRotate();
    // No multiplier is -1, so the first segment entered is reported even if it equals the last
    // value of an earlier run.
    lastValue = -1;
    rouletteArrow->collider2D->SetEnabled(true);
    rotateTransform->SetAngle(-rangeRotateZ);
    // One pass from -66 to 66 takes 0.8 seconds by default, and the yoyo brings it back in as
    // long.
    rotateTween = TweenValue(*rotateTransform, -rangeRotateZ, rangeRotateZ, speed,
                             [this](float degrees) { rotateTransform->SetAngle(degrees); });
    rotateTween.Ease(easeType).Loops(kForever, LoopMode::Yoyo);
}

void RouletteHandler::StopRotate() {
    rotateTween.Kill();
    rouletteArrow->collider2D->SetEnabled(false);
}

void RouletteHandler::RunCompleteAnim() {
    // Does nothing if the needle has not yet entered a segment.
    if (rouletteArrow->selectedItem) rouletteArrow->selectedItem->Blink();
}

}  // namespace frellow
