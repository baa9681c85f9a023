/*
 * Lays out the win popup and connects its controls to the handlers that run it. The panel's body
 * stacks the figures, the prize, the roulette and the buttons, while the native ad and the
 * progress bar hang outside its edges. Texts that depend on the level are left empty here and
 * filled when the popup is shown. Several parts start inactive and are switched on by the popup's
 * routines.
 */
#include <fmt/format.h>

#include "economy/counters/wallet_bars.h"
#include "flow/levels/level_text.h"
#include "flow/win/popup_win.h"
#include "flow/win/roulette.h"
#include "offers/game/overlay/mistplay_progress_bar.h"
#include "services/native_ads/immersive_ad_place_holder.h"
#include "solitaire/settings/statistic.h"
#include "ui/kit/kit.h"

namespace frellow {

// Whatever comes and goes lies in a space of its own, so that the panel keeps its size.
namespace {

constexpr float kWidth = Metrics::kContentWidth;

// Hangs a node on the outer side of the body's edge by giving it the opposite pivot. For a side of
// {0.5, 1}, the top, the pivot is {0.5, 0}, so the node's lower edge meets the body's upper one
// before the offset is added. The stack must ignore it, or it would take a row inside the panel.
Node& AddOutside(Node& body, std::string name, Vec2 side, Vec2 offset, Vec2 size = {}) {
    Node& node = body.AddChild(std::move(name)).SetPivot(Vec2(1) - side).Place(offset, size, side);
    node.Add<LayoutElement>().ignoreLayout = true;
    return node;
}

}  // namespace

void PopupWin::Build() {
    const Kit::Frame panel = BuildPanel("level_complete");
    // With the close button gone, the panel is left through the pay buttons or the no-thanks
    // button.
    panel.close.GetNode().SetActive(false);
    GetNode().GetInChildren<Image>()->color = Palette::kNight;
    Kit::AddSunRays(GetNode(), 3000);
    winPs = Kit::AddConfetti(GetNode());

    Node& column = Kit::AddScreenColumn(GetNode());
    GoldBar& gold = AddGoldBar(column, WalletScreen::Level);
    // The position is that of the counter's centre, so half its width is added to leave 18 at the
    // left.
    gold.GetNode().Place({18 + Kit::kCounterSize.x / 2, -72}, Kit::kCounterSize, Anchor::kTopLeft);
    Label& level = Kit::AddLabel(column, "Level", {}, Styles::kLightHeading.Sized(46).Aligned(Anchor::kRight));
    level.GetNode().Place({-190, -72}, {300, 80}, Anchor::kTopRight).Add<LevelText>();
    // Up here it is clear of both the native ad and the banner.
    mistplayProgressBar = column.Spawn<MistplayProgressBar>("PartnerProgress");
    mistplayProgressBar->GetNode().Place({-195, -174}, MistplayProgressBar::kSize, Anchor::kTopRight);

    // This is the place with a native ad, {0, 60}. Without one, Show moves the content 90 higher,
    // to {0, 150}.
    scaleContent = GetNode().AddChild("Content").SetOffset(kWithoutAd - Vec2(0, 90));
    // Under this node the whole panel moves with a single offset, along with the ad and progress
    // bar attached to its body.
    Node& body = panel.body.SetParent(scaleContent, Node::Keep::Local).SetOffset({0, -130});
    StackLayout& layout = *body.Get<StackLayout>();
    layout.spacing = 14;
    layout.padding.top = 112;
    layout.padding.bottom = 20;

    BuildRows(body);
    const Kit::Reward prize = Kit::AddPrize(body, "icons/gold", {});
    rewardCoinText = prize.amount;
    BuildBonus(body);
    BuildProgress(body);
    immersivePlaceHolder =
        AddOutside(body, "Native ad", Anchor::kTop, {0, 70}, Vec2(320)).Add<ImmersiveAdPlaceHolder>();

    coinPs = Kit::AddCoinBurst(GetNode());
    coinPs->GetNode().SetOffset({0, 170});
    // The burst's coins are drawn to the icon of the gold counter.
    coinPs->attractor = gold.iconTransform();
}

void PopupWin::BuildRows(Node& body) {
    constexpr float kStep = 92;
    // Room for three rows of 92, which is 276. The time keeps the middle, the score goes one step
    // above it and the moves one below.
    Node& space = Kit::AddSpace(body, "Figures", {kWidth, 3 * kStep});
    rows = {.timerStat = Solitaire::Statistic::AddRow(space, "Time", "time"),
            .moveStat = Solitaire::Statistic::AddRow(space, "Moves", "move_2"),
            .scoreStat = Solitaire::Statistic::AddRow(space, "Score", "score")};
    rows.scoreStat->GetNode().SetOffset({0, kStep});
    rows.moveStat->GetNode().SetOffset({0, -kStep});
}

void PopupWin::BuildBonus(Node& body) {
    // The roulette is a child of the space and is the one switched off, so the 400 of height stay
    // reserved until it appears.
    rouletteHandler = Kit::AddSpace(body, "Bonus", {kWidth, 400}).Spawn<RouletteHandler>("Roulette");
    rouletteHandler->onValueChange = [this](int value) { OnRouletteValueChange(value); };
    const Kit::Reward total = Kit::AddPrize(rouletteHandler->GetNode().SetActive(false), "icons/gold", {}, 62);
    total.node.Place({268, 34}, {}, Anchor::kBottom);
    rouletteMultiCoinText = total.amount;

    // The space holds the height, and the child inside it is what Leave hides, so the panel
    // doesn't shrink as the buttons go.
    buttonGroup =
        Kit::AddSpace(body, "Choices", {kWidth, 2 * Metrics::kLeastTapArea + 12}).AddChild("Buttons").Stretch();
    payButtons_ = AddPayButtons(*buttonGroup, "claim", "claim");
    payButtons_->GetNode().SetOffset({0, 72});
    // Passes on the currency the player tapped, which decides how long the claim waits and how it
    // is paid.
    payButtons_->tapped.Connect(*this, &PopupWin::StopRouletteAndClaim);
    skipButton = Kit::AddTextButton(*buttonGroup, "NoThanks", {});
    // Stays hidden until OfferNoThanks has waited out its delay.
    skipButton->GetNode().SetOffset({0, -78}).SetActive(false);
    skipButton->clicked.Connect(*this, &PopupWin::OnNextButtonClick);
}

void PopupWin::BuildProgress(Node& body) {
    Node& column = AddOutside(body, "Progress", Anchor::kBottom, {0, -20});
    column.Add<StackLayout>(StackLayout::Axis::Column).fitsHeight = true;

    // Shown by Present only if there is progress to show.
    progressRewardParent = Kit::AddSpace(column, "Next Aces", {kWidth, 130}).SetActive(false);
    progressRewardSlider = Kit::AddProgressBar(*progressRewardParent, "Bar", {660, 48});
    progressRewardSlider->GetNode().SetOffset({-40, 0});
    // The bar runs in percent, on the same scale as the 100 at which the popup counts it complete.
    progressRewardSlider->SetMaxValue(100);
    // The text follows the bar's own value and not the target, so it counts along with the tween;
    // 45.6 reads as 46%.
    progressRewardSlider->changed.Connect(
        *this, [this](float percent) { progressRewardSlider->Text().SetText(fmt::format("{:.0f}%", percent)); });
    Node& icon = Kit::AddIcon(*progressRewardParent, "icons/ace_card", 140).GetNode().SetOffset({320, 0});
    progressRewardIconAnimator = icon.Add<Animator>();
    // The name must match the trigger Present sets when the bar is full. The icon swells to 1.25
    // at 0.4 seconds and is back at 1 by 0.8, so the clip ends as it began.
    progressRewardIconAnimator->AddClip(
        "Ready",
        Clip(0.8f, true).Scale(icon, {{0, Vec3(1)}, {0.4f, Vec3(1.25f), InOutSine}, {0.8f, Vec3(1), InOutSine}}));
}

}  // namespace frellow
