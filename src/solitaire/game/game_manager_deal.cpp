/*
 * Brings a deal onto the table, either a fresh one or the one in the save. OnFirstFrame calls Init
 * at once, or on a first play shows the how-to-play page, whose button calls it. SpawnStack then
 * picks SpawnNewDeal or SpawnFromSave; both create cards through SpawnCard and set the goal and
 * the coin total. Play begins in OpenPlay, after the start animation for a new deal and after a
 * short wait for a saved one. A saved deal sets _isInit once it is laid, a new one in
 * OnCompleteStartAnimation.
 */
#include "engine/files/prefs.h"
#include "engine/scene/scenes.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/fb_utils.h"
#include "foundation/save/save_controller.h"
#include "solitaire/animations/start_animation_manager.h"
#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/game/score_manager.h"
#include "solitaire/host.h"
#include "solitaire/saves/save_manager.h"
#include "solitaire/settings/settings_manager.h"
#include "solitaire/settings/stats_manager.h"
#include "solitaire/touch/touch_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow::Solitaire {
namespace {

namespace Events = GameConstant::BatchEventName;

constexpr float kAutoWinGraceSeconds = 0.5f;
constexpr float kResumeSettleSeconds = 0.5f;
constexpr float kGoalAnnounceSeconds = 0.2f;

GoalLevelData LevelGoal() {
    return GameConfigController::Instance()->GetGoalConfig(Use<TableHost>().CurrentLevel());
}

}  // namespace

void GameManager::OnFirstFrame() {
    TopCanvas::Instance()->ActiveOverlay(false, false);
    Use<TableHost>().OnTableOpened();
    // Comes before Init, which reads the player's coins when it lays a saved board.
    ConvertTravelCoin();
    After(kAutoWinGraceSeconds, [this] { _canCheckAutoWin = true; });
    if (Prefs::HasKey(GameConstant::FIRST_TIME_PLAY)) {
        Init();
    } else {
        ShowHowToPlay(true);
    }
}

// Older versions kept the collected coins in the board save.
void GameManager::ConvertTravelCoin() {
    SaveData& player = PlayerSave();
    const auto& board = SaveManager::Instance()->SaveData();
    // The flag is set even when there is no board, so the copy is tried once and a later board
    // cannot overwrite the player's coins.
    if (!std::exchange(player.isConvertTravelCoin, true) && board) player.travelCoin = board->travelCoin;
}

void GameManager::ShowHowToPlay(bool isShown) {
    Use<TableHost>().ShowHowToPlay(isShown);
}

void GameManager::OnLetPlayButtonClick() {
    ShowHowToPlay(false);
    // Once a deal has been laid, the button just closes the page.
    if (isSpawnCompleted_) return;
    Prefs::SetInt(GameConstant::FIRST_TIME_PLAY, 1);
    Init();
}

void GameManager::Init() {
    m_firstTimeFocused = true;
    m_demoMode = Scenes::Current().find("Demo") != std::string::npos;
    if (m_demoMode) {
        Log::Info("Using demo scene.");
        Log::Info("Steps for loading card sprites and spawning stack have been skipped.");
    } else {
        SpawnStack();
    }

    const SaveManager& saves = *SaveManager::Instance();
    // These figures are read after SpawnStack, which may forget the loaded board, so that they go
    // with the deal now on the table.
    m_stopWatch.Begin(saves.GetLastSeconds());
    ScoreManager::Instance()->SetCurrentScore(saves.GetLastScore());
    StatsManager::Instance()->SetMove(saves.GetLastMoves());
    isSpawnCompleted_ = true;
}

bool GameManager::CheckResetData() const {
    const auto& board = SaveManager::Instance()->SaveData();
    // The order of the tests protects the dereferences. Goals are compared by type alone, so a
    // board whose goal differs in its other values is kept, and play goes on with the board's own
    // copy of the goal.
    return !board || !board->goalLevelData || board->goalLevelData->goal.type != LevelGoal().goal.type;
}

void GameManager::SpawnStack() {
    if (CheckResetData()) {
        SaveManager::Instance()->ForgetLoadedBoard();
        SpawnNewDeal();
        return;
    }

    SpawnFromSave(*SaveManager::Instance()->SaveData());
    ScoreManager::Instance()->OnLoadFromSaveComplete();
    SettingsManager::Instance()->PlaySetUpCardOneShot();
    _isInit = true;
    After(kResumeSettleSeconds, [this] {
        EventSystemServiceStatic::DispatchAll(Events::OnCompleteLoadSaveLevel);
        OpenPlay();
    });
}

void GameManager::SpawnNewDeal() {
    // Comes before the cards, because HasTravelCoin in the loop reads the mode set here.
    SetEndGameData(LevelGoal());
    const std::optional<std::vector<CardTpl>> deck = Use<TableHost>().NewDeck();
    // Without a deck no card is laid and the start animation is not run, so _isInit stays false
    // and CheckAndSave stores nothing.
    if (!deck) return;

    SaveController::Instance()->ResetTravelCoin();
    std::size_t next = 0;
    int coins = 0;
    // Column n receives n cards. Seven columns would take 1 + 2 + ... + 7 = 28 cards, and a deck
    // of 52 would leave 24 for the stock.
    for (int column = 1; SnapManager * pile : m_tableauSnapManagers) {
        for (int position = 1; position <= column; ++position) {
            Card& card = SpawnCard(deck->at(next++), *pile);
            // Column and position both count from 1, and position 1 is the bottom card. The coin
            // is set before the top card is turned up.
            card.SetTravelCoin(HasTravelCoin() && _goalLevelData.goal.params.PlacesCoin(column, position));
            coins += card.HasTravelCoin();
        }
        pile->GetTopCard()->Flip(false);
        ++column;
    }
    SetTotalTravelCoin(coins);

    DebugLog("Stack target is {} at {}, {}", stock->Tag(), stock->Position().x, stock->Position().y);
    while (next < deck->size()) SpawnCard((*deck)[next++], *m_stockPile);
    // The order is recorded once the whole stock is in place; the loader does the same.
    m_stockPile->SaveInitialCardTrackOrder();

    ShowBottomBars(false);
    StartAnimationManager::Instance()->StartAnimation(Owned(*this, [this] { OpenPlay(); }));
    StatsManager::IncreaseTotalGameCount();
}

void GameManager::SpawnFromSave(const SaveDataOld& save) {
    int coins = 0;
    const auto lay = [&](const std::vector<std::vector<CardSaveData>>& savedPiles, const Piles& piles) {
        for (std::size_t index = 0; index < piles.size(); ++index) {
            // A save with fewer piles than the table makes at() throw.
            for (const CardSaveData& saved : savedPiles.at(index)) {
                Card& card = SpawnCard(saved.cardValue, *piles[index]);
                // A coin flag on a foundation card is ignored, so that card adds nothing to the
                // coins still on the board.
                card.SetTravelCoin(saved.hasTravelCoin && piles[index]->BelongsTo(Sections::TABLEAU));
                coins += card.HasTravelCoin();
                if (saved.cardState == CardState::FACE_UP) card.Flip(false);
            }
        }
    };
    lay(save.tableauCards, m_tableauSnapManagers);
    // Nothing is laid on the talon, so it is empty after a load.
    for (const CardTpl face : save.stocks) SpawnCard(face, *m_stockPile);
    m_stockPile->SaveInitialCardTrackOrder();
    lay(save.foundationCards, m_foundationSnapManagers);

    SetEndGameData(*save.goalLevelData);
    // The total joins coins still on the columns with those already collected: 3 on cards and 5
    // collected give 8. The collected part is capped at kDeckSize.
    SetTotalTravelCoin(coins + std::min(SaveController::Instance()->GetItem(ItemType::TravelCoin), kDeckSize));
}

Card& GameManager::SpawnCard(CardTpl face, SnapManager& pile) {
    Card& card = Card::Create(face, pile);
    AddCreatedCard(card);
    return card;
}

void GameManager::AddCreatedCard(Card& card) {
    // Null entries have to go first, since the twin test dereferences each one.
    std::erase(createdCards, nullptr);
    const auto isTwin = [&](const Card* listed) { return listed->GetCardValue() == card.GetCardValue(); };
    // A second card of the same value and suit is still in play but is not listed.
    if (std::ranges::none_of(createdCards, isTwin)) createdCards.emplace_back(card);
}

void GameManager::SetEndGameData(const GoalLevelData& goal) {
    _goalLevelData = goal;
    _gameMode = goal.goal.GetModeGame();
    After(kGoalAnnounceSeconds, [] { EventSystemServiceStatic::DispatchAll(Events::InitCard); });
}

void GameManager::SetTotalTravelCoin(int total) {
    _totalTravelCoin = total;
    EventSystemServiceStatic::DispatchAll(Events::InitTravelCoin);
}

void GameManager::AddTravelCoin() {
    if (HasTravelCoin()) SaveController::Instance()->AddItem(ItemType::TravelCoin, 1, true);
}

void GameManager::OpenPlay() {
    // Only a turn-up collects a coin, so a coin on a card that lies face up is the player's as the deal ends.
    for (const SnapManager* column : m_tableauSnapManagers) {
        for (Card* card : column->AttachedCards()) {
            if (!card->IsFaceDown()) card->ClaimTravelCoin();
        }
    }
    CheckAutoFoudation();
    TouchManager::Instance()->lastTouchTime = Time::Now();
    isBlockShowStuckTutorial = false;
}

void GameManager::OnCompleteStartAnimation() {
    _isInit = true;
    m_blocked = false;
    isRunningStarAnimation = false;
    ShowBottomBars(true);
    EventSystemServiceStatic::DispatchAll(Events::OnCompleteStartAnimation);
}

void GameManager::ShowBottomBars(bool areShown) {
    FBUtils::SetActiveEx(bottomBar, areShown);
    FBUtils::SetActiveEx(bottomBar_FullWidth, areShown);
}

}  // namespace frellow::Solitaire
