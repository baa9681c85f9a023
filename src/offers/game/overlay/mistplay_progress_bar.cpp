/*
 * Fills the win popup's bar in step with the player's level and, at the unlock level, starts a
 * chain once the bar is full: the unlock popup, then on its closing the info popup and the
 * overlay's launch. Load decides anew each time whether the bar shows at all.
 */
#include "offers/game/overlay/mistplay_progress_bar.h"

#include <fmt/format.h>

#include "foundation/save/save_controller.h"
#include "offers/game/overlay/mistplay_controller.h"
#include "offers/game/overlay/popup_mistplay_info.h"
#include "offers/game/overlay/popup_unlock_mistplay.h"
#include "offers/game/partner_buttons.h"
#include "ui/kit/kit.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

constexpr float kFillDelaySeconds = 0.5f;
constexpr float kFillSeconds = 1;
constexpr float kIconGap = 12;

int WholePercent(float share) {
    // Without it, a share such as 0.59 would be cut to 58.
    constexpr float kRoundingSlack = 1e-3f;
    // The cast cuts downward, so 0.999 reads 99% and 100% is kept for a full bar.
    return static_cast<int>(share * 100 + kRoundingSlack);
}

void AnnounceUnlock() {
    TopCanvas::Instance()->popupUnlockMistplay().Show([] {
        TopCanvas::Instance()->popupMistplayInfo().Show();
        MistplayController::LaunchHex();
    });
}

}  // namespace

void MistplayProgressBar::Build() {
    Node& node = GetNode().SetSize(kSize).SetActive(false);
    // The bar is 340 - 120 - 12 = 208 wide. Moved 66 left of the centre it spans -170 to 38, which
    // leaves the gap of 12 before the icon's square, from 50 to 170.
    slider_ = Kit::AddProgressBar(node, "Slider", {kSize.x - kSize.y - kIconGap, 44}, "ui/progress_fill_gold");
    slider_->GetNode().SetOffset({-(kSize.y + kIconGap) / 2, -22});
    slider_->changed.Connect(*this,
                             [this](float share) { slider_->Text().SetText(fmt::format("{}%", WholePercent(share))); });
    slider_->Text().SetText("0%");
    node.Spawn<MistplayUnlockIcon>("UnlockIcon").GetNode().SetOffset({(kSize.x - kSize.y) / 2, 0});
}

void MistplayProgressBar::Load(Action onUnlockMistplay) {
    // Stops an earlier fill along with its completion, which could otherwise announce the unlock
    // late.
    filling_.Kill();
    const int level = PlayerSave().levelSaveData.highestLevel;
    const int unlockLevel = MistplayController::UnlockLevel();
    // At the unlock level itself the bar still shows, to be seen filling up; above it, it is
    // hidden and the action does not run.
    GetNode().SetActive(MistplayController::IsFeatureEnable() && level <= unlockLevel);
    if (!GetNode().IsActive()) return;

    // Level 1 is the empty end. With an unlock level of 10, level 5 gives 4/9, or 44%, and level
    // 10 gives 1. An unlock level of 1 would divide by zero, so the bar is simply full.
    const float share = unlockLevel > 1 ? static_cast<float>(level - 1) / static_cast<float>(unlockLevel - 1) : 1;
    filling_ = slider_->TweenTo(share, kFillSeconds).Delay(kFillDelaySeconds);
    // Past this line the level equals the unlock level, as higher ones have returned above.
    if (level < unlockLevel) return;
    filling_.OnComplete(*this, [onUnlockMistplay = std::move(onUnlockMistplay)] {
        AnnounceUnlock();
        if (onUnlockMistplay) onUnlockMistplay();
    });
}

}  // namespace frellow
