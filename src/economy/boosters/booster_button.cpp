/*
 * Decides what a booster button shows, when it can be tapped and what a tap does. A tap enters
 * OnClick, which filters it and then goes one of three ways: UseBooster, UseBoosterWhenEmpty or
 * Sell. Sell ends in a gold purchase, the shop or an ad offer, and the gold and ad routes meet in
 * GrantOne. The count and the gold live in SaveController, not in the button, so CheckStatus reads
 * them afresh when an event reports a change. Build must have made the labels and nodes before
 * OnEnable runs, because that already writes to them.
 */
#include "economy/boosters/booster_button.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "economy/boosters/popup_buy_booster.h"
#include "economy/catalogue/resource_controller.h"
#include "economy/host.h"
#include "economy/rewards/grants.h"
#include "economy/shop/popup_shop.h"
#include "economy/table_pause.h"
#include "engine/core/run_local.h"
#include "engine/graphics/particles.h"
#include "foundation/config/game_config.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/fb_utils.h"
#include "foundation/core/game_constant.h"
#include "foundation/locale/localization_helper.h"
#include "foundation/save/save_controller.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/popup_analytics_service.h"
#include "solitaire/boosters/shuffle_card_manager.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/hints/hint_manager.h"
#include "solitaire/hints/hint_notify.h"
#include "solitaire/settings/settings_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using Solitaire::GameManager;
namespace Events = GameConstant::BatchEventName;
namespace Keys = GameConstant::TrackingKey;

/// A booster that is introduced on one level.
struct Introduction {
    BoosterType booster;
    int level;
    std::string_view textKey;
    TutorialRect side;
};

// CheckShowTutorial looks up its own booster here; one that has no row, such as Undo, gets no
// bubble.
constexpr Introduction kIntroductions[] = {{BoosterType::Hint, 2, "hint_tuto", TutorialRect::Right},
                                           {BoosterType::Shuffle, 3, "shuffle_tuto", TutorialRect::Left}};

bool IsBoardFree(const GameManager& game) {
    return game.IsFree() && !game.HasLooseCards();
}

// Every booster but Undo and Shuffle falls back to the hint picture. OfferForAd puts an icon over
// it for those that also lack a bundle title.
TypeSelect PictureOf(BoosterType booster) {
    switch (booster) {
        case BoosterType::Undo: return TypeSelect::BuyBoosterUndo;
        case BoosterType::Shuffle: return TypeSelect::BuyBoosterShuffle;
        default: return TypeSelect::BuyBoosterHint;
    }
}

}  // namespace

std::string_view BoosterButton::GetTitleBundleKey(BoosterType booster) {
    switch (booster) {
        case BoosterType::Undo: return "undo_bundle";
        case BoosterType::Shuffle: return "shuffle_bundle";
        case BoosterType::Hint: return "hint_bundle";
        default: return {};
    }
}

int BoosterButton::GetGoldPrice() const {
    constexpr int kOtherPrice = 200;
    const GameConfig& config = *GameConfigController::Instance();
    switch (boosterType) {
        case BoosterType::Undo: return config.undo_cost;
        case BoosterType::Shuffle: return config.shuffle_cost;
        case BoosterType::Hint: return config.hint_cost;
        default: return kOtherPrice;
    }
}

bool BoosterButton::IsEnoughGoldToBuy() const {
    return SaveController::Instance()->GetItem(ItemType::Gold) >= GetGoldPrice();
}

int BoosterButton::Remaining() const {
    return SaveController::Instance()->GetBoosterRemain(boosterType);
}

// The bubble waits for the start animation to complete.
void BoosterButton::OnCreate() {
    EventSystemServiceStatic::AddListener(*this, Events::OnCompleteStartAnimation, &BoosterButton::CheckShowTutorial);
}

void BoosterButton::OnEnable() {
    CheckStatus();
    RefreshInteractable();
}

void BoosterButton::OnFirstFrame() {
    // For Undo the config has the last word: this overwrites whatever notUseAds was set to before
    // the first frame.
    if (boosterType == BoosterType::Undo) notUseAds = GameConfigController::Instance()->canWatchAdUndo == 0;
    if (!coinAttractor) coinAttractor = GetNode();
    priceText->SetText(std::to_string(GetGoldPrice()));

    buttonComponent->clicked.Connect(*this, &BoosterButton::OnClick);
    EventSystemServiceStatic::AddListener(*this, Events::OnChangeItemValue, &BoosterButton::OnChange);
    EventSystemServiceStatic::AddListener(*this, Events::OnPurchaseIap, [this](const std::string&) { CheckStatus(); });

    GameManager& game = *GameManager::Instance();
    // Three separate signals can change whether a tap makes sense. The first two recompute it from
    // the game, while the third brings its own verdict on whether the cards are at rest.
    game.OnChangeGameStateRegister(*this, [this] { RefreshInteractable(); });
    game.OnChangeDoingAutoWinRegister(*this, [this] { RefreshInteractable(); });
    game.ChangeIsDoingAnimRegister(*this, [this](bool areAtRest) { OnAnimationsChanged(areAtRest); });

    // OnEnable has already done this, but notUseAds may have changed above, and with it the choice
    // between price and ad mark.
    CheckStatus();
    RefreshInteractable();
}

void BoosterButton::OnChange(ItemType type, int) {
    // Gold counts as well as the booster itself, since it decides between the price and the ad
    // mark.
    if (type == ItemType::Gold || type == SaveController::ConvertBoosterToItemType(boosterType)) CheckStatus();
}

// Shows at most one of badge, price and ad mark. With none left, a price of 200 and 150 gold, the
// ad mark appears; at 200 gold, or with notUseAds set, the price does. With three left only the
// badge shows, and an empty onlyShowRemain button shows nothing. The choice mirrors the branches
// of Sell, so change both together.
void BoosterButton::CheckStatus() {
    const int remaining = Remaining();
    const bool sells = remaining <= 0 && !onlyShowRemain;
    const bool sellsForGold = notUseAds || IsEnoughGoldToBuy();

    remainText->SetText(std::to_string(remaining));
    remainObject->SetActive(remaining > 0);
    priceObject->SetActive(sells && sellsForGold);
    adIcon->SetActive(sells && !sellsForGold);
}

void BoosterButton::RefreshInteractable() {
    const Ref<GameManager> game = GameManager::Instance();
    // With no game there is nothing to judge by, and the button keeps its present state.
    if (!game) return;
    SetInteractable(IsBoardFree(*game) && !(boosterType == BoosterType::Shuffle && game->CheckCompleteAllStock()));
}

void BoosterButton::OnAnimationsChanged(bool areAtRest) {
    const GameManager& game = *GameManager::Instance();
    // A shuffle also needs a card in the stock and a face-down card in the tableau; the other
    // boosters pass without that test.
    const bool hasWork =
        boosterType != BoosterType::Shuffle || (game.StockSnapManager().HasCard() && game.HasFaceDownCardInTableau());
    SetInteractable(areAtRest && hasWork && !game.IsPaused() && !game.IsDoingAutoWin());
}

// The refreshes above all go through this gate, so its two exceptions hold for each of them. While
// isKeptByTable is set a call does nothing, and the table has to switch buttonComponent itself.
void BoosterButton::SetInteractable(bool interactable) {
    if (boosterType != BoosterType::Restart && !isKeptByTable) buttonComponent->SetInteractable(interactable);
}

// Shows the bubble once per save, on the booster's own level. On level 3 the Shuffle button finds
// its row and goes on, while the Hint button finds level 2 and returns.
void BoosterButton::CheckShowTutorial() {
    const int level = Use<EconomyHost>().CurrentLevel();
    const Introduction* introduction = std::ranges::find(kIntroductions, boosterType, &Introduction::booster);
    if (introduction == std::end(kIntroductions) || introduction->level != level) return;

    std::vector<int>& shownOn = PlayerSave().levelShowedTutorial;
    // The list holds levels, not boosters. Two introductions on one level would therefore block
    // each other, and only the first would be shown.
    if (std::ranges::count(shownOn, level) > 0) return;

    uiTutorial_ = GetNode().Spawn<BoosterTutorial>("Tutorial");
    uiTutorial_->SetData({introduction->side, LocalizationHelper::Get(introduction->textKey)});
    // Recorded as soon as the bubble is up, not when it is dismissed, so leaving the level early
    // does not bring it back.
    shownOn.push_back(level);
    SaveController::Instance()->Save();
}

void BoosterButton::OnClick() {
    // While a bubble is held, a tap only dismisses it and spends nothing. The member is cleared
    // before the bubble has finished sinking, so the next tap already reaches the booster.
    if (uiTutorial_) return std::exchange(uiTutorial_, nullptr)->Hide();

    const GameManager& game = *GameManager::Instance();
    // Comes before the look at the count, so a player without hints is not sold one that the board
    // could not use.
    if (boosterType == BoosterType::Hint && IsBoardFree(game) &&
        !Solitaire::HintManager::Instance()->IsHintAvailable()) {
        return Solitaire::SettingsManager::Instance()->hintNotify->Show();
    }
    const bool isBusy = game.IsPaused() || game.IsDoingAutoWin() || game.HasLooseCards();
    // Restart is let through even when the table is paused, auto-winning or has loose cards.
    if (isBusy && boosterType != BoosterType::Restart) return;

    if (Remaining() > 0) {
        UseBooster();
    } else if (onlyShowRemain) {
        UseBoosterWhenEmpty();
    } else {
        Sell();
    }
}

void BoosterButton::UseBooster() {
    // The booster runs first and is paid for only if it worked. With two undos left and nothing to
    // undo, the count stays at two; after a successful undo it is one.
    if (!RunBooster()) return;
    SaveController::Instance()->MinuBooster(1, boosterType);
    Report(Keys::booster_used);
    CheckStatus();
    // Listeners hear of the use last, when the count and the look are already up to date.
    onUse.Emit();
}

// Tells whether the booster took effect, which is what UseBooster charges for. Restart reports
// success unconditionally, and a booster without a case reports failure and so costs nothing.
bool BoosterButton::RunBooster() const {
    switch (boosterType) {
        case BoosterType::Undo: return GameManager::Instance()->Undo();
        case BoosterType::Redo: return GameManager::Instance()->Redo();
        case BoosterType::Shuffle: return Solitaire::ShuffleCardManager::Instance()->DoShuffle();
        case BoosterType::Hint: return Solitaire::HintManager::Instance()->Hint();
        case BoosterType::Restart: Use<EconomyHost>().RestartLevel(); return true;
        default: return false;
    }
}

// Reached at a count of zero on an onlyShowRemain button. Only Restart answers there, by asking
// first; for the others the tap has no effect.
void BoosterButton::UseBoosterWhenEmpty() const {
    if (boosterType == BoosterType::Restart) Use<EconomyHost>().AskToRestart();
}

// Gold is preferred whenever it suffices. Only when it is short does notUseAds choose between the
// shop and the ad offer.
void BoosterButton::Sell() {
    if (IsEnoughGoldToBuy()) {
        BuyWithGold();
    } else if (notUseAds) {
        PopupAnalyticsService::LogShopRedirect("booster_insufficient_coins");
        TopCanvas::Instance()->popupShop().Show();
    } else {
        OfferForAd();
    }
}

// Does not check the gold itself: the caller must have asked IsEnoughGoldToBuy.
void BoosterButton::BuyWithGold() {
    SaveController::Instance()->MinusItem(ItemType::Gold, GetGoldPrice());
    if (const Ref<Particles> coins = GameManager::Instance()->goldParticleImage) {
        // The effect belongs to the game and not to this button, so it is aimed anew before each
        // play.
        coins->attractor = coinAttractor;
        coins->Play();
    }
    GrantOne();
    Report(Keys::buy_booster);
    onBuy.Emit();
}

void BoosterButton::OfferForAd() {
    BoosterData offer{.titleKey = std::string(GetTitleBundleKey(boosterType)),
                      .descriptionKey = "need_more_booster",
                      .typeSelect = PictureOf(boosterType),
                      .onClickBuyAds = Owned(*this, [this](PriceInfo::Currency currency) { WinByAd(currency); }),
                      .onCloseWithOutBuy = [] { SetTablePaused(false); }};

    // Without a title and a picture of its own, it would be offered as a nameless hint.
    const ItemType item = SaveController::ConvertBoosterToItemType(boosterType);
    if (const auto* entry = ResourceController::Instance()->GetRewardSpriteData(item);
        entry && offer.titleKey.empty()) {
        offer.titleKey = entry->name;
        offer.icon = entry->icon;
    }

    // Every way out of the offer must undo this: closing the popup, earning the reward, or the
    // ad's other callback.
    SetTablePaused(true);
    TopCanvas::Instance()->popupBuyBooster().Show(std::move(offer));
}

// Both callbacks lift the table's pause, but only the first grants the booster. A new outcome that
// forgot the pause would leave the table stuck.
void BoosterButton::WinByAd(PriceInfo::Currency currency) {
    const auto onReward = [this] {
        GrantOne();
        onBuy.Emit();
        SetTablePaused(false);
    };
    AdHelper::ShowReward(Owned(*this, onReward), NameOf(boosterType), currency == PriceInfo::Currency::adsTicket,
                         [] { SetTablePaused(false); });
}

// The one place where a bought booster is handed over, whether paid for with gold or by an ad.
// Rewards are counted as items, so the booster type is converted first.
void BoosterButton::GrantOne() {
    GrantAndShowRewards({{SaveController::ConvertBoosterToItemType(boosterType), 1}},
                        Owned(*this, [this] { DoJellyEffect(); }));
}

void BoosterButton::Report(std::string_view eventName) const {
    AnalyticsManager::LogEvent(eventName, {{Keys::rv_placement, NameOf(boosterType)},
                                           {Keys::level_number, std::to_string(FBUtils::GetClassicLevel())}});
}

}  // namespace frellow
