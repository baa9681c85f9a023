#include "app/hosts/table_host.h"

#include "solitaire/game/game_manager.h"
#include "solitaire/host.h"
#include "solitaire/settings/statistic.h"
#include "ui/kit/kit.h"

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

    void OnLevelWon(int) override {
        // TODO(wire): AnalyticsManager::LogLevelComplete, ExternalOffersManager::NotifyLevelCompleted,
        // LevelController::PrepareNextLevel
    }

    void ShowLimit(const std::string&) override {
        // TODO(wire): TravelCoinText::SetTextCondition
    }

    void ShowHowToPlay(bool isShown) override {
        // TODO(wire): the how-to-play popup
        if (isShown) GameManager::Instance()->OnLetPlayButtonClick();
    }

    void ShowStuckTutorial(BoosterType, Action) override {
        // TODO(wire): PopupTutorialStuck::Show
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

    void OfferPull(PullOffer) override {
        // TODO(wire): PopupBuyBooster::Show
    }

    void HidePullOffer() override {
        // TODO(wire): PopupBuyBooster::Hide
    }

    void RequestReward(Action, const std::string&, bool) override {
        // TODO(wire): AdHelper::ShowReward
    }

    void ReportEvent(std::string_view) override {
        // TODO(wire): AnalyticsManager::LogEvent
    }

    std::vector<Sprite> AceSprites(AceCardType) override {
        return {};  // TODO(wire): ResourceController::GetAceCardSpriteData
    }

    std::optional<ParticleStyle> AceEffect(AceCardType) override {
        return std::nullopt;  // TODO(wire): ResourceController::GetAceCardSpriteData
    }
};

}  // namespace

void ProvideTableHost() {
    Provide<TableHost, GameTableHost>();
}

}  // namespace frellow
