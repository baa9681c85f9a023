/*
 * Carries a deal from frame to frame: OnFrame looks for a win, then for a failure, then refreshes
 * the buttons and the help for a stuck player. The outcome sits in m_currentGameState, where one
 * bit marks a pause, so HasWon and HasFailed mask that bit out. A win goes through DoAnimWin,
 * which pays and saves before it waits for the animation. A failure goes through ShowRevivePopup,
 * after which Revive can raise a limit and set the deal going again. The limits in _goalLevelData
 * are shared by the win test, the fail test, the timer and the revive.
 */
#include <limits>

#include "engine/files/prefs.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/event_bus.h"
#include "foundation/save/save_controller.h"
#include "solitaire/cards/card.h"
#include "solitaire/cards/utils.h"
#include "solitaire/celebration/win_animation_manager.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/hints/test_card_logic_manager.h"
#include "solitaire/host.h"
#include "solitaire/saves/save_manager.h"
#include "solitaire/settings/settings_manager.h"
#include "solitaire/settings/stats_manager.h"

namespace frellow::Solitaire {
namespace {

using GameStates = GameManager::GameStates;

constexpr int kPausedBit = 1;

/// A dead end is believed only after so many tests, this far apart.
constexpr int kDeadEndTests = 3;
constexpr float kPendingFailSeconds = 0.5f;
constexpr float kEndGameDelaySeconds = 0.8f;

/// Time for the last coin to reach its counter.
constexpr float kCoinWinDelaySeconds = 1.8f;

// Clears the pause bit before setting it as asked, so the earlier value of the bit does not
// matter: a state of value 4 becomes 5 when paused, and 5 becomes 4 when not. This relies on a
// state and its paused twin differing in that bit alone.
GameStates WithPause(GameStates state, bool isPaused) {
    return static_cast<GameStates>((static_cast<int>(state) & ~kPausedBit) | (isPaused ? kPausedBit : 0));
}

void SetInteractable(Button* button, bool isInteractable) {
    if (button) button->SetInteractable(isInteractable);
}

}  // namespace

void GameManager::SetGameState(GameStates state) {
    // The new state is stored before the event goes out, so a listener that reads it sees the new
    // value. Setting the same state again emits nothing.
    if (std::exchange(m_currentGameState, state) != state) _mOnChangeGameStateRegisterAction.Emit();
}

void GameManager::SetPaused(bool isPaused) {
    isPaused ? m_stopWatch.Pause() : m_stopWatch.Unpause();
    SetGameState(WithPause(m_currentGameState, isPaused));
}

bool GameManager::IsPaused() const {
    return m_currentGameState == WithPause(m_currentGameState, true);
}

bool GameManager::HasWon() const {
    return WithPause(m_currentGameState, false) == GameStates::WON_PLAYING;
}

bool GameManager::HasFailed() const {
    return WithPause(m_currentGameState, false) == GameStates::FAILED_PLAYING;
}

bool GameManager::IsFree() const {
    // The whole state is compared, so a paused deal is not free, and neither is one whose
    // suspected dead end is still being tested.
    return m_currentGameState == GameStates::PLAYING && !m_doingAutoWin && _counterFail == 0;
}

void GameManager::OnFrame() {
    if (!_isInit) return;
    // While a dead end is suspected, the rest of the update runs only every half second, buttons
    // and timer included. With tests at about 0, 0.5 and 1 second, the third one confirms it.
    if (_counterFail > 0) {
        _counTime += Time::Delta();
        if (_counTime < kPendingFailSeconds) return;
        _counTime = 0;
    }

    if (!HasWon() && !HasFailed() && !isRunningStarAnimation) UpdateOpenDeal();
    // The state is read again here, so a win recorded by the step above keeps the fail test from
    // running.
    if (!HasWon() && !HasFailed()) TestForFail();
    if (btnConfirmReset) btnConfirmReset->SetBool("WinningState", m_currentGameState == GameStates::WON_PLAYING);

    for (CustomStack<Move>* history : {&m_moves, &m_undoneMoves}) {
        // The test is for reaching the maximum, not passing it, so a full history loses its oldest
        // move and has room for the next.
        if (history->Count() >= MAX_MOVES_STACK_SIZE) history->RemoveOldest();
    }
    UpdateButtons();
    CheckNoMoveAndShowTutorial();
}

void GameManager::UpdateOpenDeal() {
    if (IsWinningState()) {
        Start(DoAnimWin(HasTravelCoin() ? kCoinWinDelaySeconds : 0));
        return;
    }
    if (_canCheckAutoWin && !m_doingAutoWin) {
        const bool isWinnable = IsWinnableState();
        btnAutoWin->GetNode().SetActive(isWinnable);
        if (isWinnable) {
            // Only the stopwatch stops; the pause bit stays clear, so the deal goes on while the
            // button is on offer.
            m_stopWatch.Pause();
            EndPullOffers();
        }
    }
    if (!IsPaused()) UpdateTimer();
}

void GameManager::UpdateButtons() {
    const bool isPlaying = m_currentGameState == GameStates::PLAYING && !m_doingAutoWin;
    SetInteractable(btnUndo, isPlaying && m_moves.Count() > 0);
    SetInteractable(btnRedo, isPlaying && m_undoneMoves.Count() > 0);
    SetInteractable(btnSettings, !m_doingAutoWin && !IsPaused() && _doingAnimCount == 0);
    SetInteractable(btnShuffle, IsFree() && !CheckCompleteAllStock());
    SetInteractable(btnHint, IsFree());
}

bool GameManager::IsWinningState() {
    switch (_gameMode) {
        case EndGameMode::Basic: return GetFoundationSum() == kDeckSize;
        case EndGameMode::TravelCoin:
            return SaveController::Instance()->GetItem(ItemType::TravelCoin) == _totalTravelCoin;
        case EndGameMode::MoveCardToTarget:
            switch (_goalLevelData.goal.params.targetZone) {
                case TargetZone::TABLEAU: return CheckWinMoveToTarget(m_tableauSnapManagers);
                case TargetZone::FOUNDATIONS: return CheckWinMoveToTarget(m_foundationSnapManagers);
            }
    }
    return false;
}

bool GameManager::CheckWinMoveToTarget(const Piles& zone) {
    // The limit itself is allowed: the last move or second may still win.
    const GoalParams& terms = _goalLevelData.goal.params;
    if (terms.moveLimit > 0 && StatsManager::Instance()->CurrentMoves() > terms.moveLimit) return false;
    if (terms.timeLimit > 0 && m_stopWatch.GetSeconds() > terms.timeLimit) return false;
    if (std::ranges::none_of(zone, [](const SnapManager* pile) { return pile->HasCard(); })) return false;

    const CardNewGoal& wanted = terms.cards;
    const auto counts = [&wanted](const Card* card) {
        const CardTpl face = card->GetCardValue();
        return !card->IsFaceDown() && wanted.Counts(face.value, face.suit);
    };
    int found = 0;
    for (const SnapManager* pile : zone)
        found += static_cast<int>(std::ranges::count_if(pile->AttachedCards(), counts));
    // Progress is capped at the goal: six matching cards for a goal of four report four.
    SetCardGoalProgress(std::min(found, wanted.count));
    return found >= wanted.count;
}

void GameManager::SetCardGoalProgress(int progress) {
    // The goal is counted again on each open frame, so the event is sent only when the number
    // changes.
    if (std::exchange(_cardGoalProgress, progress) == progress) return;
    EventSystemServiceStatic::DispatchAll(GameConstant::BatchEventName::OnChangeItemValue, ItemType::Card, progress);
}

bool GameManager::IsWinnableState() const {
    return _isInit && !isRunningStarAnimation && _gameMode == EndGameMode::Basic && !HasFaceDownCardInTableau();
}

FailType GameManager::IsFailableState() const {
    if (IsPaused() || m_doingAutoWin || HasLooseCards() || m_blocked) return FailType::None;

    const GoalParams& terms = _goalLevelData.goal.params;
    // Reaching the limit already fails here, while the win test still accepts it: with a limit of
    // 30, the 30th move first gets its chance to win and only then ends the deal.
    if (terms.moveLimit > 0 && StatsManager::Instance()->CurrentMoves() >= terms.moveLimit) return FailType::OutOfMove;
    if (terms.timeLimit > 0 && m_stopWatch.GetSeconds() >= terms.timeLimit) return FailType::OutOfTime;
    // A deal with either limit ends by that limit alone; a dead end is not looked for.
    if (terms.moveLimit > 0 || terms.timeLimit > 0) return FailType::None;

    // Any way on counts, also one too long to be shown as a hint, or one that starts on a foundation.
    const bool isDeadEnd = CheckCompleteAllStock() && !TestCardLogicManager::Instance()->HasWayOn();
    return isDeadEnd ? FailType::NoAvailabeMove : FailType::None;
}

void GameManager::TestForFail() {
    const FailType type = IsFailableState();
    const bool wasPending = _counterFail > 0;
    // One test that finds nothing wrong sets the count back to zero, so the tests for a dead end
    // must fail in a row. A limit needs just one.
    _counterFail = type == FailType::None ? 0 : _counterFail + 1;
    if (wasPending != (_counterFail > 0)) _mOnChangeAutoWin.Emit();
    if (_counterFail < (type == FailType::NoAvailabeMove ? kDeadEndTests : 1)) return;

    SetGameState(GameStates::FAILED_PLAYING);
    ShowRevivePopup(type);
    _counterFail = 0;
}

void GameManager::ShowRevivePopup(FailType type) {
    if (!HasFailed()) return;
    SetPaused(true);

    TableHost& host = Use<TableHost>();
    if (type == FailType::OutOfMove) {
        host.OfferRevive("Out Of Moves", "Revive to add 15 more moves",
                         Owned(*this, [this](PriceInfo::Currency currency) { AddMoveRevive(currency); }));
    } else if (type == FailType::OutOfTime) {
        host.OfferRevive("Out Of Time", "Revive to add 60s more",
                         Owned(*this, [this](PriceInfo::Currency currency) { AddTimeRevive(currency); }));
    } else if (type == FailType::NoAvailabeMove) {
        After(kEndGameDelaySeconds, [] {
            Use<TableHost>().ShowEndGame("No Available Moves", "No available moves for this game.", "TRY AGAIN");
        });
    }
}

void GameManager::AddMoveRevive(PriceInfo::Currency currency) {
    Revive(currency, _goalLevelData.goal.params.moveLimit,
           GameConfigController::Instance()->revive_bonus_config.bonusMove);
}

void GameManager::AddTimeRevive(PriceInfo::Currency currency) {
    Revive(currency, _goalLevelData.goal.params.timeLimit,
           GameConfigController::Instance()->revive_bonus_config.bonusTime);
}

// The limit is a reference into the running deal's goal, and raising it is what keeps the next
// fail test quiet: 30 plus a bonus of 15 gives 45, so 30 moves made are below it again. The sum is
// made in 64 bits and capped at the largest int. With a currency other than these two, the deal
// stays failed and paused.
void GameManager::Revive(PriceInfo::Currency currency, int& limit, int bonus) {
    if (currency != PriceInfo::Currency::ads && currency != PriceInfo::Currency::adsTicket) return;
    limit = static_cast<int>(std::min<std::int64_t>(std::int64_t{limit} + bonus, std::numeric_limits<int>::max()));
    // PLAYING is set first, so that unpausing finds the bit clear and only restarts the stopwatch.
    // The other way round, listeners would first be told of an unpaused failure.
    SetGameState(GameStates::PLAYING);
    SetPaused(false);
    EventSystemServiceStatic::DispatchAll(GameConstant::BatchEventName::OnCompleteLoadSaveLevel);
}

void GameManager::UpdateTimer() {
    const int limit = _goalLevelData.goal.params.timeLimit;
    if (limit <= 0) return;
    const int remaining = limit - m_stopWatch.GetSeconds();
    // With a limit of 120 and 45 seconds gone, 75 remain; the label is written only when that
    // number changes.
    if (std::exchange(_currentTime, remaining) != remaining) Use<TableHost>().ShowLimit(Utils::GetTimestamp(remaining));
}

int GameManager::GetCurrentTime(bool updateText) {
    if (updateText) UpdateTimer();
    return m_stopWatch.GetSeconds();
}

int GameManager::GetReward() {
    // Zero means that nothing has been drawn yet; a drawn reward is kept, so later calls give the
    // amount that was paid. The cap on the upper end keeps the added 1 from overflowing.
    if (_coinWinReward == 0) {
        const std::vector<int>& range = GameConfigController::Instance()->win_coins_range;
        _coinWinReward = Random().Range(range.at(0), std::min(range.at(1), std::numeric_limits<int>::max() - 1) + 1);
    }
    return _coinWinReward;
}

Routine GameManager::DoAnimWin(float delay) {
    m_moves.Clear();
    m_undoneMoves.Clear();
    popUpAutoWin->SetActive(false);
    // From here HasWon is true, which keeps OnFrame from starting this routine a second time.
    SetGameState(GameStates::WON_PLAYING);
    StatsManager::Instance()->OnWin();
    SaveController::Instance()->AddItem(ItemType::Gold, GetReward(), false);
    Use<TableHost>().OnLevelWon(Use<TableHost>().CurrentLevel());
    SetPaused(true);

    // With the board gone, the win itself must be on disk.
    SettingsManager::Instance()->PauseForAds();
    SaveManager::ClearSave();
    Prefs::Save();
    SaveController::Instance()->Save();
    SettingsManager::Instance()->UnPauseForAds();
    EndPullOffers();

    // There is no wait before this point, so the reward and the saves are done before the delay
    // begins.
    co_await Seconds(delay);
    co_await Until([this] { return !HasLooseCards(); });
    WinAnimationManager::Instance()->StartAnimation();
}

}  // namespace frellow::Solitaire
