/*
 * Builds a full-screen tap area with the two reward views in the middle of it, of which Reveal
 * shows one at a time.
 */
#include "economy/rewards/popup_receive_reward.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupReceiveReward::Build() {
    Node& root = GetNode();
    Button& tapArea =
        Kit::MakeButton(Kit::AddBackdrop(root, Palette::kBackdrop.WithAlpha(0.93f)).GetNode().SetName("Collect"));
    // A press would otherwise show on the whole backdrop.
    tapArea.showsPress = false;
    tapArea.clicked.Connect(*this, &PopupReceiveReward::OnClick);

    Kit::AddSunRays(root);
    root.Spawn<Image>("Glow", "ui/glow", Palette::kPaleGold.WithAlpha(0.75f)).GetNode().Place({0, 40}, Vec2(1000));
    titleText_ = Kit::AddRibbon(root, {}, Metrics::kPanelWidth);
    // The parent of the label is moved, and the text goes along.
    titleText_->GetNode().Parent()->SetOffset({0, 470});

    const TextStyle nameStyle = Styles::Outlined(68);
    rewardItemUi_ = root.Spawn<RewardItemUi>("Item", 400.0f, nameStyle);
    rewardItemUi_->GetNode().SetOffset({0, 20});
    // Replaces the width that the item gives its name, 460 for a size of 400.
    rewardItemUi_->nameText->GetNode().SetSize({Metrics::kPanelWidth, 180});

    aceCardPreviewUi_ = root.Spawn<AceCardPreviewUi>("Aces", 1.7f);
    aceCardPreviewUi_->GetNode().SetOffset({0, 40});
    // As a child of the ace view, it pops in and hides along with it.
    aceCardName_ = Kit::AddLabel(aceCardPreviewUi_->GetNode(), "Name", {}, nameStyle);
    aceCardName_->GetNode().Place({0, -300}, {Metrics::kPanelWidth, 100});

    Kit::AddLabel(root, "Prompt", "tap_to_collect", Styles::kLightBody)
        .GetNode()
        .Place({0, -520}, {Metrics::kPanelWidth, 80});
    psConfetti_ = Kit::AddConfetti(root);
}

}  // namespace frellow
