/*
 * Builds the offer's row just outside the right edge and links its button to Claim; the
 * controller's slides then move it in and back out.
 */
#include "economy/rewards/free_gold_gameplay_controller.h"
#include "ui/kit/kit.h"

namespace frellow {

void FreeGoldGameplayController::Build() {
    // It keeps above the bubbles and the no-hint notice, and includes its margin from the edge.
    Node& row = GetNode().AddChild("Row").SetPivot(Anchor::kLeft).SetActive(false);
    // With its pivot at the left, offset 0 leaves the row beyond the corner, and a slide by its
    // width of 300 brings it wholly in.
    freeGoldRow_ = row.Place({0, 330}, {300, 132}, Anchor::kBottomRight);

    Node& tile = Kit::AddTile(row, "FreeGold", {}).Stretch({.right = 16});
    Kit::MakeButton(tile).clicked.Connect(*this, &FreeGoldGameplayController::Claim);
    Kit::AddIcon(tile, "icons/gold", 92).GetNode().SetOffset({-80, 4});
    goldText_ = Kit::AddLabel(tile, "Amount", {}, Styles::kHeading.Sized(46));
    goldText_->GetNode().Place({14, 4}, {88, 64});
    Kit::AddIcon(tile, "icons/ad", 64).GetNode().SetOffset({94, 4});

    Node& timer = tile.Spawn<Image>("Timer", "ui/circle", Palette::kNight).GetNode();
    // The group covers the disc, the ring and the seconds, so that they blink together.
    timerCanvasGroup_ = timer.Place({8, -4}, Vec2(76), Anchor::kTopLeft).Add<FadeGroup>();
    timerImage_ = timer.AddChild("Ring").Stretch().Add<Image>("ui/ring", Palette::kGold);
    timerImage_->fill = Image::Fill::Clockwise;
    timeRemainText_ = Kit::AddLabel(timer, "Seconds", {}, Styles::kCounter.Sized(32), {52, 44});
}

FreeGoldGameplayController& AddFreeGoldOffer(Node& inGameHolder) {
    return inGameHolder.AddChild("Free gold").Stretch().SetSiblingIndex(0).Add<FreeGoldGameplayController>();
}

}  // namespace frellow
