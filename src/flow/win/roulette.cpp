#include "flow/win/roulette.h"

#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "ui/kit/kit.h"

namespace frellow {
namespace {

// As the dial is drawn, from the left.
constexpr std::array kMultipliers{2, 3, 5, 3, 2};
constexpr float kSegmentDegrees = 28;
constexpr float kLabelRadius = 262;

constexpr int kBlinks = 3;
constexpr float kBlinkSeconds = 0.15f;

}  // namespace

void RouletteBoardItem::Build() {
    multiText =
        Kit::AddLabel(GetNode(), "Multiplier", Phrase::Fixed(fmt::format("x{}", multiValue)), Styles::Outlined(56));
    multiText->GetNode().SetOffset({0, kLabelRadius});
}

bool RouletteBoardItem::IsUnder(float arrowDegrees) const {
    return std::abs(arrowDegrees - GetNode().Angle()) <= widthDegrees_ / 2;
}

void RouletteBoardItem::SetSelected(bool isSelected) {
    multiText->color = isSelected ? selectColor : kWhite;
}

void RouletteBoardItem::Blink() {
    completeTween.Kill();
    Sequence blinks(*this);
    for (int blink = 0; blink < kBlinks; ++blink) {
        blinks.Append(Tint(*multiText, selectColor, kBlinkSeconds).Ease(InOutQuad));
        blinks.Append(Tint(*multiText, kWhite, kBlinkSeconds).Ease(InOutQuad));
    }
    completeTween = blinks;
}

void RouletteHandler::Build() {
    Node& hub = GetNode().SetSize({720, 400}).AddChild("Hub").Place({0, 40}, {}, Anchor::kBottom);
    hub.Spawn<Image>("Dial", "home/roulette_arc").GetNode().SetPivot(Anchor::kBottom);
    float degrees = kSegmentDegrees * (kMultipliers.size() - 1) / 2;
    for (const int multiplier : kMultipliers) {
        segments_.emplace_back(
            hub.AddChild("Segment").SetAngle(degrees).Add<RouletteBoardItem>(multiplier, kSegmentDegrees));
        degrees -= kSegmentDegrees;
    }
    rouletteArrow = hub.AddChild("Arrow");
    rouletteArrow->Spawn<Image>("Needle", "home/roulette_needle").GetNode().SetOffset({0, 90});
}

void RouletteHandler::StartRotate() {
    StopRotate();
    lastValue = -1;
    PointAt(-rangeRotateZ);
    rotateTween = TweenValue(*this, -rangeRotateZ, rangeRotateZ, speed, [this](float degrees) { PointAt(degrees); });
    rotateTween.Ease(easeType).Loops(kForever, LoopMode::Yoyo);
}

void RouletteHandler::PointAt(float degrees) {
    rouletteArrow->SetAngle(degrees);
    for (RouletteBoardItem* segment : segments_) {
        if (segment->IsUnder(degrees)) selectedItem = segment;
    }
    for (RouletteBoardItem* segment : segments_) segment->SetSelected(segment == selectedItem);
    if (std::exchange(lastValue, GetValue()) != GetValue() && onValueChange) onValueChange(lastValue);
}

void RouletteHandler::RunCompleteAnim() {
    if (selectedItem) selectedItem->Blink();
}

}  // namespace frellow
