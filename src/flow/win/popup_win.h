#pragma once

#include "economy/payment/pay_buttons.h"
#include "engine/async/routine.h"
#include "engine/graphics/particles.h"
#include "solitaire/host.h"
#include "ui/popups/base_popup.h"

namespace frellow {

class ImmersiveAdPlaceHolder;
class MistplayProgressBar;
class ProgressBar;
class RouletteHandler;

/// Shows what a won level has paid, offers to multiply it, shows the way to the next set of Aces, and leads home.
/// It is made with the card table and shown once.
class PopupWin final : public BasePopup {
public:
    void Show() override { Show(Action()); }
    /// `onExit` runs just before the home screen is shown.
    void Show(Action onExit);

    /// The table fills and reveals these.
    Solitaire::WinRows rows;

private:
    /// Where the content lies when no native ad is to be shown above it.
    static constexpr Vec2 kWithoutAd{0, 150};

    void Build() override;
    void BuildRows(Node& body);
    void BuildBonus(Node& body);
    void BuildProgress(Node& body);

    Routine Present();
    Routine OfferNoThanks();
    void OnRouletteValueChange(int value);
    void StopRouletteAndClaim(PriceInfo::Currency currency);
    void GainBonus(PriceInfo::Currency currency);
    void GainBonusSuccess();
    void OnNextButtonClick();
    Routine Leave();
    void ExitPopup();

    Ref<Label> rewardCoinText;
    Ref<RouletteHandler> rouletteHandler;
    Ref<Label> rouletteMultiCoinText;
    /// Holds the pay buttons and the no-thanks button.
    Ref<Node> buttonGroup;
    Ref<PayButtons> payButtons_;
    Ref<Button> skipButton;
    Ref<Particles> winPs;
    Ref<Particles> coinPs;
    Ref<Node> progressRewardParent;
    Ref<ProgressBar> progressRewardSlider;
    Ref<Animator> progressRewardIconAnimator;
    Ref<MistplayProgressBar> mistplayProgressBar;
    Ref<ImmersiveAdPlaceHolder> immersivePlaceHolder;

    Action callback;
    int currentBonusMulti = 0;
    int currentReward = 0;
    /// In percent, with this level.
    int currentProgressReward = 0;
    bool takeRv = false;
    bool justUnlockMistplay = false;
    bool isLeaving_ = false;
};

}  // namespace frellow
