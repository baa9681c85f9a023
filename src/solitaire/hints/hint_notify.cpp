/*
 * Plays a notice that fades in while it rises, holds, then fades out while it sinks. Show passes
 * through Hide first, so a notice cut short starts again from a known state, and Present calls
 * Hide once it has run to its end.
 */
#include "solitaire/hints/hint_notify.h"

#include "ui/kit/kit.h"

namespace frellow::Solitaire {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kHoldSeconds = 2;
constexpr float kLowered = -50;

}  // namespace

void HintNotify::Build() {
    canvasGroup = GetNode().SetActive(false).Add<FadeGroup>();
    childHolder = Kit::AddTile(GetNode(), "Panel", {900, 220});
    Kit::AddLabel(*childHolder, "Text", "no_hint_try_shuffle", Styles::kBody.Aligned(Anchor::kLeft), {600, 170})
        .GetNode()
        .SetOffset({-100, 4});
    shuffleButton = childHolder->AddChild("Shuffle slot").Place({330, 0}, {140, 140});
}

void HintNotify::Show() {
    Hide();
    GetNode().SetActive(true);
    Start(Present());
}

void HintNotify::Hide() {
    KillTweens();
    GetNode().SetActive(false);
}

void HintNotify::OnBuyMore() {
    boughtMore.Emit();
    Hide();
}

Routine HintNotify::Present() {
    // A killed tween can leave the panel half faded and half raised, so both values are set before
    // the first slide.
    canvasGroup->alpha = 0;
    childHolder->SetOffset({0, kLowered});
    co_await Slide(1, 0);
    co_await Seconds(kHoldSeconds);
    co_await Slide(0, kLowered);
    // Reached after 0.5 + 2 + 0.5 = 3 seconds.
    Hide();
}

Tween HintNotify::Slide(float alpha, float height) {
    return Sequence(*this)
        .Append(Fade(*canvasGroup, alpha, kSlideSeconds).Ease(InOutQuad))
        .Join(TweenOffset(*childHolder, {0, height}, kSlideSeconds).Ease(InOutQuad));
}

}  // namespace frellow::Solitaire
