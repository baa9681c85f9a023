/*
 * Keeps the move count of the deal and the lifetime records, and turns figures into text for the
 * rows that show them. Moves go through AddMove into both counts, a win or loss goes into the
 * records, and the statistics page is refilled from them when it is opened or reset.
 */
#include "solitaire/settings/stats_manager.h"

#include <limits>

#include "engine/files/prefs.h"
#include "foundation/core/game_constant.h"
#include "solitaire/cards/utils.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/game/score_manager.h"
#include "solitaire/host.h"
#include "solitaire/settings/settings_manager.h"
#include "solitaire/settings/statistic.h"

namespace frellow::Solitaire {
namespace {

// Adds in 64 bits, so the sum cannot overflow before it is clamped: 3 and -5 give 0, and the
// largest int plus 1 stays the largest int.
int AddClamped(int count, int quantity) {
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{count} + quantity, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void StatsManager::DisplayStatistic(Statistic& statistic, double value, bool isTimestamp, FillStates fillState,
                                    int precision, bool isPercent) {
    std::string text = isTimestamp ? Utils::GetTimestamp(value) : fmt::format("{:.{}f}", value, precision);
    if (value == 0 && fillState == FillStates::FILL_NA_ON_ZERO) text = "N/A";
    statistic.SetText(isPercent ? text + "%" : text);
}

void StatsManager::IncreaseTotalGameCount() {
    Prefs::SetInt(GameConstant::TOTAL_GAME, AddClamped(GetTotalGameCount(), 1));
}

int StatsManager::GetTotalGameCount() {
    return Prefs::GetInt(GameConstant::TOTAL_GAME);
}

void StatsManager::OnFirstFrame() {
    records_ = PlayRecords::Load(m_currentMoves);
}

void StatsManager::SetMove(int value) {
    m_currentMoves = value;
    SetTextMove();
}

void StatsManager::AddMove(int quantity) {
    if (quantity == 0) return;
    // The two counts are clamped separately. SetMove alone leaves the lifetime count as it is.
    records_.m_totalMoves = std::max<std::int64_t>(records_.m_totalMoves + quantity, 0);
    SetMove(AddClamped(m_currentMoves, quantity));
}

void StatsManager::SetTextMove() const {
    const int limit = GameManager::Instance()->Goal().goal.params.moveLimit;
    // A limit of 0 or less means that there is nothing to count down. With a limit of 30 and 12
    // moves made, the table shows 18.
    if (limit > 0) Use<TableHost>().ShowLimit(std::to_string(limit - m_currentMoves));
}

void StatsManager::OnWin() {
    DebugLog("Game has been won. Saving statistics...");
    // Replaces the news of the previous win; the win popup reads it from here.
    news_ = records_.AddWin(GameManager::Instance()->GetCurrentTime(true), ScoreManager::Instance()->CurrentScore(),
                            m_currentMoves);
}

void StatsManager::OnLose() {
    DebugLog("Game has been lost. Saving statistics...");
    records_.AddLoss();
}

void StatsManager::OpenStatistic() {
    SettingsManager::Instance()->statsPage->SetActive(true);
    OnOpenStatistic();
}

void StatsManager::OnOpenStatistic() const {
    SettingsManager::Instance()->statisticRows.Fill(records_);
}

void StatsManager::ResetStatistics() {
    DebugLog("Resetting statistics...");
    // The stored records must go before the load, or the old figures would be read straight back.
    PlayRecords::Erase();
    records_ = PlayRecords::Load(m_currentMoves);
    OnOpenStatistic();
}

}  // namespace frellow::Solitaire
