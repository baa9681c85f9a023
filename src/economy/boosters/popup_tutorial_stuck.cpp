/*
 * Offers a stuck player one free try of the hint or the shuffle. Show picks the variant and keeps
 * the callback; UseBooster and the close button both end in Hide, which runs it. The free try
 * calls the managers directly, not a BoosterButton, so nothing is taken from the player's count
 * here.
 */
#include "economy/boosters/popup_tutorial_stuck.h"

#include <utility>

#include "engine/scene/scenes.h"
#include "foundation/save/save_controller.h"
#include "services/analytics/popup_analytics_service.h"
#include "solitaire/boosters/shuffle_card_manager.h"
#include "solitaire/hints/hint_manager.h"
#include "ui/popups/base_popup.h"

namespace frellow {
namespace {

constexpr std::string_view kPopupType = "tutorial";

}  // namespace

PopupTutorialStuck& PopupTutorialStuck::OfTable() {
    return *Ref<PopupTutorialStuck>(Scenes::Root().GetInChildren<PopupTutorialStuck>());
}

void PopupTutorialStuck::Show(BoosterType boosterType, Action onClose) {
    for (Node* node : hintObjects_) node->SetActive(boosterType == BoosterType::Hint);
    for (Node* node : shuffleObjects_) node->SetActive(boosterType == BoosterType::Shuffle);
    onCloseCallback_ = std::move(onClose);
    boosterType_ = boosterType;
    // The popup is shown repeatedly, so the mark of the last showing must go, or the next close
    // would not be tracked.
    hasTrackedInteraction_ = false;
    analyticsPopupName_ = "tutorial_stuck_" + NameOf(boosterType);

    GetNode().SetActive(true);
    PopupAnalyticsService::TrackDisplayed(analyticsPopupName_, kPopupType);
}

void PopupTutorialStuck::UseBooster() {
    // Must precede Hide, which would otherwise also record this showing as closed.
    TrackInteraction(PopupAction::kClicked);
    if (boosterType_ == BoosterType::Hint) {
        Solitaire::HintManager::Instance()->Hint();
        PlayerSave().showedTutorialStuck_Hint = true;
    } else if (boosterType_ == BoosterType::Shuffle) {
        Solitaire::ShuffleCardManager::Instance()->DoShuffle();
        PlayerSave().showedTutorialStuck_Shuffle = true;
    }
    Hide();
}

void PopupTutorialStuck::Hide() {
    if (!hasTrackedInteraction_) TrackInteraction(PopupAction::kClosed);
    GetNode().SetActive(false);
    // The callback is taken out before it runs. It therefore runs once per showing, and a callback
    // that shows the popup again can store a new one without losing it.
    if (const Action callback = std::exchange(onCloseCallback_, {})) callback();
}

void PopupTutorialStuck::TrackInteraction(std::string_view action) {
    hasTrackedInteraction_ = true;
    PopupAnalyticsService::TrackInteraction(analyticsPopupName_, kPopupType, action);
}

}  // namespace frellow
