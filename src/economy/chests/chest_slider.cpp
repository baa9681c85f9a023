/*
 * Builds and drives the progress bar of a chest. Load puts the bar at its starting count and then
 * lets one tween raise bar and text together, while a second one pulses the chest icon. Load may
 * be called again at any time, since it kills both earlier tweens before starting new ones.
 */
#include "economy/chests/chest_slider.h"

#include <fmt/format.h>

#include "ui/kit/kit.h"

namespace frellow {
namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.25f;
// Must stay even: the scale goes 1, 1.1, 1, 1.1, 1, and an odd number would leave the icon
// enlarged.
constexpr int kHalfPulses = 4;
constexpr float kChestSize = 130;

}  // namespace

Sprite ChestSprite(ChestType type, bool isOpen) {
    return Sprite::Named(
        fmt::format("icons/chest{}{}", type == ChestType::GemChest ? "_gem" : "", isOpen ? "_open" : ""));
}

void ChestSlider::Build() {
    Node& node = GetNode().SetSize({Metrics::kContentWidth, kChestSize});
    canvasGroup = node.Add<FadeGroup>();
    slider =
        Kit::AddProgressBar(node, "Slider", {Metrics::kContentWidth - kChestSize / 2, 52}, "ui/progress_fill_gold");
    slider->GetNode().SetOffset({-kChestSize / 4, 0});

    // The seat shakes, so that the chest can be taken off it at any moment.
    Node& seat = node.AddChild("Seat").Place({-kChestSize / 2, 0}, {}, Anchor::kRight);
    chestIcon = Kit::AddIcon(seat, "icons/chest", kChestSize);
    animator = node.Add<Animator>();
    animator->AddClip("Shake", Clip(0.4f).Angle(seat, {{0, 0}, {0.08f, 12}, {0.2f, -12}, {0.32f, 8}, {0.4f, 0}}));
}

void ChestSlider::Load(const ChestData& chestData, int from, int total, bool full, float delay) {
    const auto show = [this, total](float value) {
        slider->SetValue(value);
        // The cast drops the fraction, so a tween value of 2.9 out of 5 still reads "2/5".
        slider->Text().SetText(fmt::format("{0}/{1}", static_cast<int>(slider->Value()), total));
    };
    slider->SetMaxValue(static_cast<float>(total));
    show(static_cast<float>(from));

    const auto count = [this, show, full](float value) {
        show(value);
        // This runs on each step of the count, so the check lets a running shake finish before
        // another is triggered.
        if (full && !animator->IsPlaying()) animator->SetTrigger("Shake");
    };
    counting_.Kill();
    counting_ = TweenValue(*this, slider->Value(), static_cast<float>(chestData.currentCounter), kCountSeconds, count)
                    .Delay(delay);

    // OpenChestHandler takes the icon out of this bar and destroys it, so there may be none left
    // to pulse.
    if (!chestIcon) return;
    chestIcon->sprite = ChestSprite(chestData.chestType, false);
    scaleSequence_.Kill();
    // The scale returns to 1 first, because a pulse killed halfway leaves it somewhere in between.
    scaleSequence_ =
        TweenScale(chestIcon->GetNode().SetScale(1), kPulseScale, kPulseSeconds).Loops(kHalfPulses, LoopMode::Yoyo);
}

}  // namespace frellow
