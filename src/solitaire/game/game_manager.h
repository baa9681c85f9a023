#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/async/routine.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "engine/ui/button.h"
#include "foundation/config/goal_records.h"
#include "foundation/records/item_type.h"
#include "foundation/records/price_info.h"
#include "solitaire/cards/snap_manager.h"
#include "solitaire/game/custom_stack.h"
#include "solitaire/game/custom_stop_watch.h"
#include "solitaire/table_manager.h"

namespace frellow::Corvane::Common {
class ButtonPulse;
}

namespace frellow::Solitaire {

class PullCardController;
struct SaveDataOld;

using Piles = std::vector<Ref<SnapManager>>;

/// The controls of the level screen that the table keeps in step with the deal. Whoever builds that screen fills them
/// in before the table wakes; any may be absent.
struct TableControls {
    Ref<Button> btnUndo;
    Ref<Button> btnRedo;
    Ref<Button> btnHint;
    Ref<Button> btnShuffle;
    Ref<Button> btnSettings;
    Ref<Corvane::Common::ButtonPulse> btnHintPulse;
    Ref<Corvane::Common::ButtonPulse> btnShufflePulse;

    /// Has the bool parameter "WinningState".
    Ref<Animator> btnConfirmReset;

    /// Hidden while the cards are dealt.
    Ref<Node> bottomBar;
    Ref<Node> bottomBar_FullWidth;
    Ref<Node> settingsModalOverlay;
    Ref<Node> loadingBG;

    /// The burst that a booster bought with gold aims at its button.
    Ref<Particles> goldParticleImage;
};

/// The heart of the card table: it lays out the deal, keeps the history of moves, and decides when the deal is won or
/// lost. One lives as long as the table's scene.
class GameManager final : public TableManager<GameManager>, public TableControls {
public:
    static constexpr std::string_view kTitle = "Game Manager";

    /// The low bit of a state says that the deal is paused.
    FRELLOW_MEMBER_ENUM(GameStates, PLAYING, PAUSED, WON_PLAYING, WON_PAUSED, FAILED_PLAYING, FAILED_PAUSE);

    static constexpr int MAX_MOVES_STACK_SIZE = 1000;
    static constexpr float CARD_TRANSLATION_SPEED_NORMAL = 0.2f;
    static constexpr float CARD_TRANSLATION_SPEED_FAST = 0.1f;

    template <class T>
    static void Shuffle(std::vector<T>& list, RandomSource& random = Random()) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[random.Range(0, i + 1)]);
    }

    // The piles

    SnapManager& StockSnapManager() const { return *m_stockPile; }
    SnapManager& TalonSnapManager() const { return *m_talonPile; }
    const Piles& GetFoundationSnapManagers() const { return m_foundationSnapManagers; }
    const Piles& GetTableauSnapManagers() const { return m_tableauSnapManagers; }

    /// Foundations, talon, stock, columns.
    Piles AllPiles() const;

    /// Every card of the deal, wherever it is, in the order of AllPiles.
    CardSet AllCards() const;

    /// The face-down cards of the columns, then the stock and the talon, each pile bottom first.
    CardSet UnplayedCards() const;

    int GetFoundationSum() const;
    bool HasFaceDownCardInTableau() const;

    /// Whether the stock and the talon are both empty.
    bool CheckCompleteAllStock() const;

    // The deal (game_manager_deal.cpp)

    /// The deal is ready for play.
    bool IsInit() const { return _isInit; }
    bool IsSpawnCompleted() const { return isSpawnCompleted_; }
    void ShowHowToPlay(bool isShown);
    void OnLetPlayButtonClick();
    void OnCompleteStartAnimation();

    /// Makes a face-down card on top of the pile, and registers it.
    Card& SpawnCard(CardTpl face, SnapManager& pile);

    /// One card for each value and suit that has been dealt.
    const CardSet& CreatedCards() const { return createdCards; }
    void AddCreatedCard(Card& card);

    /// This deal's own copy: a revive raises its limit.
    GoalLevelData& Goal() { return _goalLevelData; }
    EndGameMode Mode() const { return _gameMode; }
    bool HasTravelCoin() const { return _gameMode == EndGameMode::TravelCoin; }
    int TotalTravelCoin() const { return _totalTravelCoin; }
    int CardGoalProgress() const { return _cardGoalProgress; }
    void AddTravelCoin();

    // Moves (game_manager_moves.cpp)

    /// Scores the move, and counts the player's own.
    void AddMove(Move move, MoveTypes type);
    void AddEventToLastMove(const Event& event, int points = 0);

    /// False when the table is busy or there is nothing to take back or do again.
    bool Undo();
    bool Redo();
    void OnShuffle();

    /// Where a tap sends a card with so many cards in its set, or null.
    SnapManager* GetNextAvailableMove(const Card* card, int cardCount) const;

    /// The input lock.
    bool IsBlocked() const { return m_blocked; }
    void SetBlocked(bool isBlocked) { m_blocked = isBlocked; }

    /// Covers the whole screen against touches, while a hint or a shuffle plays.
    void ShowBlockRaycast(bool isShown);

    bool IsSafeToMoveCards() const { return _doingAnimCount == 0 && listCardFlip.empty(); }
    bool HasLooseCards() const { return !listCardFlip.empty() || !listCardNullParent.empty(); }

    /// Nothing moves, nothing is held, and nothing has the input.
    bool IsAtRest() const;

    void SetDoingAnim(bool hasStarted);
    void AddFlipCard(Card& card);
    void RemoveFlipCard(const Card& card);
    float GetCardTranslationSpeed() const;
    void PlayAceCardParticle(Vec3 position);

    // The stock and the automatic moves (game_manager_stock.cpp)

    void ReplinishStock(MoveTypes type);
    void DeplinishStock(MoveTypes type);
    void OnMoveCard(bool isProgressMove);
    void OnProgress();
    void CheckAutoFoudation();
    void CheckAutoFoudationWithcard(Card& card);

    /// A card that the player touches on a foundation is never sent back there by itself.
    void CheckPreventMoveToFoudation(Card& card);

    // Winning and losing (game_manager_state.cpp)

    GameStates State() const { return m_currentGameState; }
    void SetGameState(GameStates state);
    void SetPaused(bool isPaused);
    bool IsPaused() const;
    bool HasWon() const;
    bool HasFailed() const;

    /// Neither paused, over, about to fail nor finishing by itself.
    bool IsFree() const;

    bool IsWinningState();

    /// Whether the deal can no longer be lost.
    bool IsWinnableState() const;

    /// None when it is not lost.
    FailType IsFailableState() const;

    void ShowRevivePopup(FailType type);
    void AddMoveRevive(PriceInfo::Currency currency);
    void AddTimeRevive(PriceInfo::Currency currency);

    /// The deal's whole seconds so far.
    int GetCurrentTime(bool updateText = false);

    /// The gold that the win pays; drawn once.
    int GetReward();

    // Finishing by itself (game_manager_auto_win.cpp)

    void AutoWin();
    bool IsDoingAutoWin() const { return m_doingAutoWin; }
    void SetDoingAutoWin(bool isDoing);

    // Listeners, which end with their owners

    void OnChangeGameStateRegister(const Object& owner, Action action);

    /// Also hears a pending fail arise or clear.
    void OnChangeDoingAutoWinRegister(const Object& owner, Action action);

    /// Hears false when the first card takes off and true when the last has landed.
    void ChangeIsDoingAnimRegister(const Object& owner, std::function<void(bool)> action);

    // Leaving the table

    /// Stores the board, unless the deal is won, finishing by itself, or `blockSave` is set.
    void CheckAndSave();
    void OpenSettings();
    void CloseSettings();
    void GoToMM();
    void ExitGame();
    void OnRestartClick();
    void Reset();
    void ResetWithOutDeleteSave();
    void ShowLoadingBg();
    void HideLoadingBg();

    // For testers

    void LoadNearWinGameState();
    void LoadNearWinEmptyStockGameState();
    void OnCheatBtnClick();
    void ResetPlayerPrefs();

    // Set by the table's scene

    /// Holds everything of the table; hiding it stops the deal.
    Ref<Node> mainSceneHolder;
    Ref<Camera> mainCamera;
    Ref<Node> tableau;
    Ref<Node> stock;
    Ref<Node> talon;
    Ref<Node> foundations;

    /// Holds the cards that are in no pile.
    Ref<Node> air;
    Ref<Node> popUpAutoWin;
    Ref<Button> btnAutoWin;
    Ref<Node> blockRaycastPanel;
    Ref<PullCardController> pullCardController;

    // Shared with the other parts of the table

    CardSet listCardFlip;
    CardSet listCardNullParent;
    Utils::CustomStopWatch m_stopWatch;
    bool isRunningStarAnimation = false;
    bool blockSave = false;
    int timeTapToCheat = 5;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnDisable() override;

    void Init();
    void ConvertTravelCoin();
    bool CheckResetData() const;
    void SpawnStack();
    void SpawnNewDeal();
    void SpawnFromSave(const SaveDataOld& save);
    void SetEndGameData(const GoalLevelData& goal);
    void SetTotalTravelCoin(int total);
    void ShowBottomBars(bool areShown);
    void OpenPlay();
    void ResumeFrom(const std::string& boardJson);

    bool ProcessMoveAction(MoveTypes type);
    Routine SendToFoundationSoon(Ref<Card> onlyCard);
    bool CanPlaceToFoundation(const Card* card);

    void UpdateOpenDeal();
    void TestForFail();
    void UpdateButtons();
    void UpdateTimer();
    bool CheckWinMoveToTarget(const Piles& zone);
    void SetCardGoalProgress(int progress);
    void Revive(PriceInfo::Currency currency, int& limit, int bonus);
    Routine DoAnimWin(float delay);

    void CheckNoMoveAndShowTutorial();
    void Suggest(BoosterType booster);
    void PulseOnly(BoosterType booster);

    Routine SendEveryCardHome();
    Routine SendHomeWhatFits();
    void EndPullOffers();

    Ref<SnapManager> m_stockPile;
    Ref<SnapManager> m_talonPile;
    Piles m_foundationSnapManagers;
    Piles m_tableauSnapManagers;
    CardSet createdCards;
    bool _isInit = false;
    bool isSpawnCompleted_ = false;
    bool m_demoMode = false;

    /// No focus has come or gone since the deal was laid, so the settings on screen are the stored ones.
    bool m_firstTimeFocused = true;

    CustomStack<Move> m_moves;
    CustomStack<Move> m_undoneMoves;
    bool m_blocked = false;
    int _doingAnimCount = 0;
    CardSet forceClickedFromFoudation;
    RoutineHandle autoFoundation_;
    RoutineHandle autoFoundationOfCard_;

    GoalLevelData _goalLevelData;
    EndGameMode _gameMode = EndGameMode::Basic;
    int _totalTravelCoin = 0;
    int _cardGoalProgress = 0;
    int _coinWinReward = 0;

    GameStates m_currentGameState = GameStates::PLAYING;
    bool m_doingAutoWin = false;
    bool _canCheckAutoWin = false;
    /// How many tests in a row have found the deal lost; above 0, a fail is pending.
    int _counterFail = 0;
    float _counTime = 0;
    int _currentTime = -1;

    int currentReplinishStockWithOutProgressCount = 0;
    bool hasProgressMoveThisRound = false;
    bool isBlockShowStuckTutorial = true;
    std::optional<double> lastRunStuckTutorialTime;
    int currentTimeCheatBtnClicked = 0;

    Signal<> _mOnChangeGameStateRegisterAction;
    Signal<> _mOnChangeAutoWin;
    Signal<bool> m_isDoingAnimAction;
};

}  // namespace frellow::Solitaire
