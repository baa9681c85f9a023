#include "app/hosts/table_host.h"

#include "economy/boosters/popup_buy_booster.h"
#include "economy/boosters/popup_tutorial_stuck.h"
#include "economy/catalogue/resource_controller.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/analytics_manager.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/host.h"
#include "solitaire/settings/statistic.h"
#include "ui/kit/kit.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using namespace Solitaire;

class GameTableHost final : public TableHost {
public:
    int CurrentLevel() override {
        return 1;  // TODO(wire): LevelController::currentLevel
    }

    std::optional<std::vector<CardTpl>> NewDeck() override {
        // TODO(wire): LevelManager::GetNewDeck, HideCardController::Process
        std::vector<CardTpl> deck = FullDeck();
        GameManager::Shuffle(deck);
        return deck;
    }

    void OnTableOpened() override {
        // TODO(wire): MistplayController::HideHex
    }

    void OnLevelWon(int level) override {
        AnalyticsManager::LogLevelComplete(level, GameMode::Classic);
        // TODO(wire): ExternalOffersManager::NotifyLevelCompleted, LevelController::PrepareNextLevel
    }

    void ShowLimit(const std::string&) override {
        // TODO(wire): TravelCoinText::SetTextCondition
    }

    void ShowHowToPlay(bool isShown) override {
        // TODO(wire): the how-to-play popup
        if (isShown) GameManager::Instance()->OnLetPlayButtonClick();
    }

    void ShowStuckTutorial(BoosterType booster, Action onClose) override {
        PopupTutorialStuck::OfTable().Show(booster, std::move(onClose));
    }

    void ShowSettings(Action) override {
        // TODO(wire): PopupSettings::Show
    }

    void ShowHome() override {
        // TODO(wire): PopupMainMenu::Show
    }

    void AskToRestart() override {
        // TODO(wire): GameController::Restart
    }

    void OfferRevive(const std::string&, const std::string&, PaymentAction) override {
        // TODO(wire): PopupOutOf::Show
    }

    void ShowEndGame(const std::string&, const std::string&, const std::string&) override {
        // TODO(wire): PopupEndGame::Show
    }

    WinRows ShowWin() override {
        // TODO(wire): PopupWin::Show
        Node& body = Kit::AddPanel(Kit::CreateCanvas("Win", CanvasOrder::kTablePopups), {}).body;
        return {Statistic::AddRow(body, "Time", {}), Statistic::AddRow(body, "Moves", {}),
                Statistic::AddRow(body, "Score", {})};
    }

    void OfferPull(PullOffer offer) override { TopCanvas::Instance()->popupBuyBooster().Show(offer); }

    void HidePullOffer() override { TopCanvas::Instance()->popupBuyBooster().Hide(); }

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
