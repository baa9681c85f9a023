#pragma once

#include "solitaire/settings/play_records.h"
#include "solitaire/table_manager.h"

namespace frellow::Solitaire {

class Statistic;

/// Counts the moves of the deal, shows how many a limited level has left, and keeps the player's lifetime records.
class StatsManager final : public TableManager<StatsManager> {
public:
    enum class FillStates { NO_FILL, FILL_NA_ON_ZERO };

    /// Writes one value into a row: as a time, or with so many decimals.
    static void DisplayStatistic(Statistic& statistic, double value, bool isTimestamp, FillStates fillState,
                                 int precision = 0, bool isPercent = false);

    /// The deals started, apart from resumed ones.
    static void IncreaseTotalGameCount();
    static int GetTotalGameCount();

    int CurrentMoves() const { return m_currentMoves; }
    void SetMove(int value);

    /// These change the lifetime count too. Neither count goes below 0.
    void AddMove(int quantity);
    void SubMove(int quantity) { AddMove(-quantity); }

    void OnWin();
    void OnLose();

    /// Shows and fills the statistics page.
    void OpenStatistic();
    void ResetStatistics();

    const PlayRecords& Records() const { return records_; }

    /// What the last win achieved.
    bool IsNewFastestTime() const { return news_.m_newFastestTime; }
    bool IsNewHighestScore() const { return news_.m_newHighestScore; }
    bool IsNewLeastMove() const { return news_.m_newLeastMove; }

private:
    void OnFirstFrame() override;
    void SetTextMove() const;
    void OnOpenStatistic() const;

    int m_currentMoves = 0;
    PlayRecords records_;
    PlayRecords::News news_;
};

}  // namespace frellow::Solitaire
