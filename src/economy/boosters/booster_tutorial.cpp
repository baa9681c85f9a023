/*
 * Raises a speech bubble over a booster button, holds it and lets it sink again. Build makes a
 * left and a right bubble, and SetData fills both but shows one. Both motions go through Slide,
 * and the bubble's node destroys itself at the end of Hide.
 */
#include "economy/boosters/booster_tutorial.h"

#include "ui/kit/kit.h"

namespace frellow {
namespace {

constexpr float kRiseSeconds = 0.5f;
constexpr float kSinkSeconds = 0.3f;
constexpr float kRisenHeight = 300;

/// Hangs low enough for its tail to reach the button once it has risen.
Node& AddBubble(Node& holder, std::string name, float shift) {
    constexpr Vec2 kSize{560, 170};
    constexpr float kDrop = -100;

    Node& bubble = holder.Spawn<Image>(std::move(name), "ui/bubble").GetNode().Place({shift, kDrop}, kSize);
    Node& tail = bubble.Spawn<Image>("Tail", "ui/bubble_tail").GetNode();
    // The tail is shifted back by as much as the bubble was moved aside: -180 and +180 cancel out,
    // so it still points at the middle of the holder.
    tail.SetPivot(Anchor::kTop).Place({-shift, 4}, tail.Size(), Anchor::kBottom);
    Kit::AddLabel(bubble, "Text", {}, Styles::kBody.Sized(40)).GetNode().Stretch({32, 18, 32, 18});
    return bubble;
}

}  // namespace

void BoosterTutorial::Build() {
    canvasGroup_ = GetNode().Add<FadeGroup>();
    childHolder_ = GetNode().AddChild("Holder");
    leftGroup_ = AddBubble(*childHolder_, "Left", -180);
    rightGroup_ = AddBubble(*childHolder_, "Right", 40);
}

void BoosterTutorial::SetData(const BoosterTutorialData& data) {
    for (Label* text : GetNode().GetAllInChildren<Label>()) text->SetText(data.description);
    leftGroup_->SetActive(data.rect == TutorialRect::Left);
    rightGroup_->SetActive(data.rect == TutorialRect::Right);
    GetNode().SetActive(true);

    // Starts from invisible and unraised, the same state to which Hide returns.
    canvasGroup_->alpha = 0;
    childHolder_->SetOffset({});
    Slide(1, kRisenHeight, kRiseSeconds);
    // The stay is counted from the end of the rise, so Hide comes after 10.5 seconds unless a tap
    // calls it sooner.
    After(kRiseSeconds + TimeExit, [this] { Hide(); });
}

void BoosterTutorial::Hide() {
    Slide(0, 0, kSinkSeconds).OnComplete(*this, [this] { GetNode().Destroy(); });
}

Tween BoosterTutorial::Slide(float alpha, float height, float seconds) {
    // Hide may come while the bubble is still rising; without this the two motions would pull
    // against each other.
    KillTweens();
    return Sequence(*this)
        .Append(Fade(*canvasGroup_, alpha, seconds).Ease(InOutQuad))
        .Join(TweenOffset(*childHolder_, {0, height}, seconds).Ease(InOutQuad));
}

}  // namespace frellow
