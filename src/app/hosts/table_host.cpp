#include "app/hosts/table_host.h"

#include "economy/boosters/popup_buy_booster.h"
#include "economy/boosters/popup_tutorial_stuck.h"
#include "economy/catalogue/resource_controller.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "flow/camera/screen_capture_script.h"
#include "flow/fail/popup_end_game.h"
#include "flow/fail/popup_out_of.h"
#include "flow/home/popup_main_menu.h"
#include "flow/home/popup_settings.h"
#include "flow/hud/game_play_canvas.h"
#include "flow/hud/popup_how_to_play.h"
#include "flow/hud/travel_coin_text.h"
#include "flow/levels/game_controller.h"
#include "flow/levels/hide_card_controller.h"
#include "flow/levels/level_controller.h"
#include "flow/levels/level_manager.h"
#include "flow/win/popup_win.h"
#include "offers/game/external_offers_manager.h"
#include "offers/game/overlay/mistplay_controller.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/analytics_manager.h"
#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/host.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using namespace Solitaire;

TopCanvas& Popups() {
    return *TopCanvas::Instance();
}

GamePlayCanvas& LevelScreen() {
    return *GamePlayCanvas::Instance();
}

/// No card flies or turns.
bool IsAtRest(const GameManager& game) {
    return game.IsSafeToMoveCards() && !game.HasLooseCards();
}

/// Takes the picture with every card at its own size, as one that has just landed still shrinks back for a moment.
void PictureTable(const std::string& name) {
    std::vector<std::pair<Node*, Vec3>> grown;
    for (Card* card : GameManager::Instance()->AllCards()) {
        Node& node = card->GetNode();
        if (node.Scale() != Vec3(1)) grown.emplace_back(&node, node.Scale());
        node.SetScale(1);
    }
    // The win must be saved whatever becomes of its picture.
    Guarded([&name] { LevelScreen().screenCapture->TakeScreenShot(name); });
    for (const auto& [node, scale] : grown) node->SetScale(scale);
}

Routine WaitUntil(std::function<bool()> condition) {
    co_await Until(std::move(condition));
}

/// A deal is won as its last card sets off, so the picture waits for the cards to come to rest. It must be taken
/// before the celebration lifts them again, which starts in the frame in which they have landed.
void PictureTableAtRest(const std::string& name) {
    GameManager& game = *GameManager::Instance();
    if (IsAtRest(game)) return PictureTable(name);

    Node& waiter = LevelScreen().GetNode().AddChild("Picture of the won table");
    const auto takeOnce = [&waiter, name] {
        if (waiter.IsDoomed() || !IsAtRest(*GameManager::Instance())) return false;
        PictureTable(name);
        waiter.Destroy();
        return true;
    };
    // Cards land as the frame runs its components, before any routine goes on: the picture beats the celebration.
    game.ChangeIsDoingAnimRegister(waiter, [takeOnce](bool isIdle) {
        if (isIdle) takeOnce();
    });
    // One that lands while it still turns comes to rest when its turn ends.
    waiter.Start(WaitUntil(takeOnce));
}

/// Joins the bare table to the levels, the economy and the services.
class GameTableHost final : public TableHost {
public:
    int CurrentLevel() override { return LevelController::Instance()->currentLevel; }

    std::optional<std::vector<CardTpl>> NewDeck() override {
        std::optional<std::vector<CardTpl>> deck = LevelManager::Instance()->GetNewDeck();
        if (deck) deck = HideCardController::Process(CurrentLevel(), std::move(*deck));
        return deck;
    }

    void OnTableOpened() override { MistplayController::HideHex(); }

    void OnLevelWon(int level) override {
        LevelController& levels = *LevelController::Instance();
        AnalyticsManager::LogLevelComplete(level, levels.gameMode);
        ExternalOffersManager::NotifyLevelCompleted(level);
        levels.PrepareNextLevel();
        PictureTableAtRest(fmt::format("Level {}", level));
    }

    void ShowLimit(const std::string& remaining) override { LevelScreen().banner->SetTextCondition(remaining); }

    void ShowHowToPlay(bool isShown) override {
        PopupHowToPlay& popup = *LevelScreen().popupHowToPlay;
        isShown ? popup.Show() : popup.Hide();
    }

    void ShowStuckTutorial(BoosterType booster, Action onClose) override {
        PopupTutorialStuck::OfTable().Show(booster, std::move(onClose));
    }

    void ShowSettings(Action onHide) override {
        LevelScreen().ShowPopupSetting();
        Popups().popupSettings().OnHide(LevelScreen(), std::move(onHide));
    }

    void ShowHome() override { Popups().popupPopupMainMenu().Show(); }
    void AskToRestart() override { LevelScreen().OnBtnRestart(); }

    void OfferRevive(const std::string& title, const std::string& description, PaymentAction onRevive) override {
        const bool isTimed = GameManager::Instance()->Goal().goal.params.timeLimit > 0;
        const FailType type = isTimed ? FailType::OutOfTime : FailType::OutOfMove;
        Popups().popupOutOf().Show(std::move(onRevive), type, title, description);
    }

    void ShowEndGame(const std::string& title, const std::string& description, const std::string& giveUp) override {
        Popups().popupEndGame().Show({}, FailType::NoAvailabeMove, title, description, giveUp);
    }

    WinRows ShowWin() override {
        LevelScreen().popupWin->Show();
        return LevelScreen().popupWin->rows;
    }

    void OfferPull(PullOffer offer) override { Popups().popupBuyBooster().Show(offer); }
    void HidePullOffer() override { Popups().popupBuyBooster().Hide(); }

    void RequestReward(Action onReward, const std::string& placement, bool spendsTicket) override {
        AdHelper::ShowReward(std::move(onReward), placement, spendsTicket);
    }

    void ReportEvent(std::string_view name) override { AnalyticsManager::LogEvent(name); }

    std::vector<Sprite> AceSprites(AceCardType set) override {
        const AceCardRewardItemSpriteData* aces = ResourceController::Instance()->GetAceCardSpriteData(set);
        return aces ? aces->aceCardSprites : std::vector<Sprite>();
    }

    std::optional<ParticleStyle> AceEffect(AceCardType set) override {
        const AceCardRewardItemSpriteData* aces = ResourceController::Instance()->GetAceCardSpriteData(set);
        return aces ? std::optional(aces->effect) : std::nullopt;
    }
};

}  // namespace

void ProvideTableHost() {
    Provide<TableHost, GameTableHost>();
}

}  // namespace frellow
