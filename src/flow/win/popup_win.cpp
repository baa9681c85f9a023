/*
 * Runs the popup of a won level, from its opening to the home screen. Showing it starts two
 * routines side by side: one fills in the reward, runs the progress bar and sets the roulette
 * swinging, the other deals with the native ad and the late no-thanks button. A claimed bonus and
 * a refusal both end in the same leaving routine, which may offer the Aces and an interstitial
 * before it exits. The reward must be read before the roulette starts, because each multiplier
 * shown is worked out from it.
 */
#include "flow/win/popup_win.h"

#include "economy/catalogue/resource_controller.h"
#include "economy/no_ads/no_ads_controller.h"
#include "economy/skins/popup_unlock_new_ace_card.h"
#include "engine/async/task.h"
#include "engine/async/waits.h"
#include "flow/home/popup_main_menu.h"
#include "flow/levels/game_controller.h"
#include "flow/rating/rating_controller.h"
#include "flow/win/roulette.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/config/try_step.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/fb_utils.h"
#include "foundation/core/game_constant.h"
#include "foundation/save/save_controller.h"
#include "offers/game/overlay/mistplay_progress_bar.h"
#include "services/native_ads/immersive_ad_controller.h"
#include "services/native_ads/immersive_ad_place_holder.h"
#include "solitaire/game/game_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

constexpr int kComplete = 100;

constexpr float kOpeningSeconds = 0.5f;
constexpr float kProgressSeconds = 0.3f;
/// Until the no-thanks button shows; longer while a native ad is still on its way.
constexpr float kNoThanksSeconds = 2;
constexpr float kNoThanksLateSeconds = 4;
/// From the tap to the payment.
constexpr float kAdClaimSeconds = 0.7f;
constexpr float kTicketClaimSeconds = 1.9f;
constexpr float kCoinFlightSeconds = 1;
constexpr float kBeforeUnlockSeconds = 0.5f;

// The counter holds the wins since the last native ad. With an interval of 2 and a counter of 0,
// two wins pass without an ad, the third finds 2 >= 2, and OfferNoThanks then sets the counter
// back to 0.
bool IsNativeAdDue() {
    return PlayerSave().intervalImmersiveLevelEndCounter >=
           GameConfigController::Instance()->immersive_LevelEnd_Interval;
}

// Only raises the event with this amount; the gold itself is added to the save elsewhere.
void AnnounceGold(int amount) {
    EventSystemServiceStatic::DispatchAll(GameConstant::BatchEventName::OnChangeItemValue, ItemType::Gold, amount);
}

// Brings a 64-bit amount back to int without wrapping: 5 times 500,000,000 is 2,500,000,000, which
// becomes 2,147,483,647.
int Saturated(std::int64_t amount) {
    return static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max()));
}

/// Gives whether the player took the set.
Task<bool> OfferNewAces() {
    // The callback takes its own copy of the promise, because this function returns, and its local
    // ends, while the popup is still open.
    const Promise<bool> answer;
    TopCanvas::Instance()->popupUnlockNewAceCard().Show([answer](bool isTaken) { answer.Resolve(isTaken); });
    return answer.GetTask();
}

}  // namespace

void PopupWin::Show(Action onExit) {
    BasePopup::Show();
    SoundController::Instance()->Play(SoundEnum::WIN);
    callback = std::move(onExit);
    mistplayProgressBar->Load(Owned(*this, [this] { justUnlockMistplay = true; }));
    // Must be decided before OfferNoThanks runs, since that routine resets the counter
    // IsNativeAdDue reads.
    if (NoAdsController::IsNoAds() || !IsNativeAdDue()) scaleContent->SetOffset(kWithoutAd);
    StopRoutines();
    Start(Present());
    Start(OfferNoThanks());
}

Routine PopupWin::Present() {
    const auto [before, after] = ResourceController::Instance()->progressRewardData.GetCurrentProgressRewardPoint(
        GameController::Instance()->currentLevel());
    // Kept for Leave, which offers the Aces when it has reached 100.
    currentProgressReward = after;
    currentReward = Solitaire::GameManager::Instance()->GetReward();
    rewardCoinText->SetText(fmt::format("+{0}", currentReward));
    Kit::SetText(*skipButton, Phrase("i_want_only_0_coins", currentReward));
    // Locked until the needle starts, as before that there is no multiplier to claim.
    payButtons_->SetInteractable(false);
    winPs->Play();
    co_await Seconds(kOpeningSeconds);

    // Without progress on both sides the bar stays hidden. Otherwise it is set to the old value
    // first, so that the tween shows just what this level added.
    if (before != ProgressRewardData::kNoProgress && after != ProgressRewardData::kNoProgress) {
        progressRewardParent->SetActive(true);
        progressRewardSlider->SetValue(static_cast<float>(before));
        progressRewardSlider->TweenTo(static_cast<float>(after), kProgressSeconds).OnComplete(*this, [this] {
            if (currentProgressReward >= kComplete) progressRewardIconAnimator->SetTrigger("Ready");
        });
    }
    // The roulette keeps its time even where no bar fills before it.
    co_await Seconds(kProgressSeconds);

    // Grows from nothing to 1.2 in 0.15 seconds and settles at 1 in another 0.1. The view built
    // this node inactive.
    Node& roulette = rouletteHandler->GetNode().SetActive(true).SetScale(0);
    Sequence(roulette).Append(TweenScale(roulette, 1.2f, 0.15f)).Append(TweenScale(roulette, 1, 0.1f));
    payButtons_->SetInteractable(true);
    rouletteHandler->StartRotate();
}

Routine PopupWin::OfferNoThanks() {
    co_await Seconds(kOpeningSeconds);
    float delay = kNoThanksSeconds;
    int& winsWithoutAd = PlayerSave().intervalImmersiveLevelEndCounter;
    if (IsNativeAdDue()) {
        const Action waitLonger = [&delay] { delay = kNoThanksLateSeconds; };
        immersivePlaceHolder->ShowAd(ImmersiveAdController::Instance()->levelEndScreenId, {}, waitLonger);
        winsWithoutAd = 0;
    } else {
        ++winsWithoutAd;
    }
    // The delay is read here, once, so a longer wait has to be asked for before this point.
    // Counted from the opening, the button comes after 2.5 seconds, or after 4.5 with the longer
    // wait.
    co_await Seconds(delay);
    skipButton->GetNode().SetActive(true);
}

void PopupWin::OnRouletteValueChange(int value) {
    currentBonusMulti = value;
    Kit::SetText(*payButtons_->adButton, Phrase("claim_x_0", value));
    Kit::SetText(*payButtons_->ticketButton->button, Phrase("claim_x_0", value));
    // Widened before multiplying, so that a large reward can't overflow int. A reward of 120 under
    // x5 shows 600.
    rouletteMultiCoinText->SetText(std::to_string(std::int64_t{value} * currentReward));
}

void PopupWin::StopRouletteAndClaim(PriceInfo::Currency currency) {
    TrackPopupInteraction(PopupAction::kClicked);
    // Stops the needle at the tap and not at the payment, so the multiplier the player saw is
    // still selected when GainBonus reads it after the delay.
    rouletteHandler->StopRotate();
    rouletteHandler->RunCompleteAnim();
    const float delay = currency == PriceInfo::Currency::adsTicket ? kTicketClaimSeconds : kAdClaimSeconds;
    AfterRealTime(delay, [this, currency] { GainBonus(currency); });
}

void PopupWin::GainBonus(PriceInfo::Currency currency) {
    currentBonusMulti = rouletteHandler->GetValue();
    // Nothing is paid yet: the gold is added only once the pay buttons call back.
    payButtons_->RequestReward(currency, "bonus_coin", [this] { GainBonusSuccess(); });
}

void PopupWin::GainBonusSuccess() {
    TrackPopupInteraction(PopupAction::kClaimed);
    // With a reward of 100 and x3 this is 300, of which 200 is still to be paid. It is 0 when the
    // needle has entered no segment, and then the bonus is 0 as well and not minus the plain
    // reward.
    const int multiplied = Saturated(std::int64_t{currentBonusMulti} * currentReward);
    // The win itself has paid the plain reward.
    const int bonus = multiplied == 0 ? 0 : multiplied - currentReward;
    currentReward += bonus;
    SaveController::Instance()->AddItem(ItemType::Gold, bonus, false);
    AnnounceGold(Saturated(std::int64_t{currentReward} + bonus));
    rewardCoinText->SetText(fmt::format("+{0}", multiplied));
    // Lets Leave go home without an interstitial.
    takeRv = true;
    Start(Leave());
}

void PopupWin::OnNextButtonClick() {
    // A refusal adds no gold to the save, since the plain reward has been paid already; it is only
    // announced.
    if (payButtons_->IsLocked()) return;
    TrackPopupInteraction(PopupAction::kClaimed);
    Start(Leave());
    AnnounceGold(currentReward);
}

Routine PopupWin::Leave() {
    // Both the refusal and the paid bonus start this routine. The flag lets the first through and
    // ends a later one at once, so the popup exits a single time.
    if (std::exchange(isLeaving_, true)) co_return;
    buttonGroup->SetActive(false);
    rouletteHandler->StopRotate();
    TryStep("Failed to play coinPs", [this] { coinPs->Play(); });
    co_await Seconds(kCoinFlightSeconds);

    bool tookAces = false;
    // A full bar brings the offer of the Aces, and the routine waits here until the player has
    // answered it.
    if (currentProgressReward >= kComplete) {
        rouletteHandler->GetNode().SetActive(false);
        co_await Seconds(kBeforeUnlockSeconds);
        const Task<bool> offer = OfferNewAces();
        tookAces = co_await offer;
    }
    // An interstitial follows only if the player took no Aces, claimed no bonus and unlocked
    // nothing on the partner bar during this popup. In that case the exit waits for the
    // interstitial's callback.
    if (tookAces || takeRv || justUnlockMistplay) {
        ExitPopup();
    } else {
        GameController::Instance()->ShowInterstitial(FBUtils::GetClassicLevel(), true,
                                                     Owned(*this, [this] { ExitPopup(); }));
    }
}

void PopupWin::ExitPopup() {
    if (callback) callback();
    if (const auto popups = TopCanvas::Instance()) popups->popupPopupMainMenu().Show();
    if (const auto rating = RatingController::Instance()) rating->CheckToShow(FBUtils::GetClassicLevel());
    if (const auto game = Solitaire::GameManager::Instance()) game->mainSceneHolder->SetActive(false);
    ImmersiveAdController& nativeAds = *ImmersiveAdController::Instance();
    // Asks for the next level-end ad now, ahead of the win that will show it.
    nativeAds.LoadAd(nativeAds.levelEndScreenId, {}, true);
}

}  // namespace frellow
