/*
 * Creates the rows of the statistics page and writes the player's records into them. AddTo runs
 * once per page and returns references to its rows; Fill can then be called whenever the records
 * change. Formatting is left to StatsManager::DisplayStatistic.
 */
#include "solitaire/settings/statistic_rows.h"

#include "solitaire/settings/stats_manager.h"

namespace frellow::Solitaire {

StatisticRows StatisticRows::AddTo(Node& column) {
    // One key serves as both the node's name and the caption's phrase.
    const auto row = [&column](const char* key) -> Statistic& { return Statistic::AddRow(column, key, key); };
    return {.totalWinsStat = row("stat_wins"),
            .totalLossesStat = row("stat_losses"),
            .winLossRatioStat = row("stat_win_ratio"),
            .winStreakStat = row("stat_win_streak"),
            .loseStreakStat = row("stat_lose_streak"),
            .highestScoreStat = row("stat_best_score"),
            .fastestTimeStat = row("stat_fastest_time"),
            .longestTimeStat = row("stat_longest_time"),
            .averageTimeStat = row("stat_average_time"),
            .leastMovesStat = row("stat_least_moves"),
            .mostMovesStat = row("stat_most_moves"),
            .averageMovesStat = row("stat_average_moves"),
            .totalMovesStat = row("stat_total_moves")};
}

void StatisticRows::Fill(const PlayRecords& records) const {
    using enum StatsManager::FillStates;
    // A time of 0 means that there is nothing to show yet, so it becomes "N/A".
    const auto showTime = [](Statistic* row, std::int64_t seconds) {
        StatsManager::DisplayStatistic(*row, static_cast<double>(seconds), true, FILL_NA_ON_ZERO);
    };
    const auto showCount = [](Statistic* row, auto count, StatsManager::FillStates fillState) {
        StatsManager::DisplayStatistic(*row, static_cast<double>(count), false, fillState);
    };

    showTime(fastestTimeStat, records.m_fastestTimeMillis);
    showTime(longestTimeStat, records.m_longestTimeMillis);
    showTime(averageTimeStat, records.m_averageTimeMillis);
    showCount(leastMovesStat, records.m_leastMoves, FILL_NA_ON_ZERO);
    showCount(mostMovesStat, records.m_mostMoves, FILL_NA_ON_ZERO);
    showCount(averageMovesStat, records.m_averageMoves, FILL_NA_ON_ZERO);
    // Totals, streaks and the best score are meaningful at 0, so they show the figure itself,
    // unlike the least, most and average moves above.
    showCount(totalMovesStat, records.m_totalMoves, NO_FILL);
    showCount(totalWinsStat, records.m_totalWins, NO_FILL);
    showCount(totalLossesStat, records.m_totalLoss, NO_FILL);
    showCount(winStreakStat, records.m_winStreak, NO_FILL);
    showCount(loseStreakStat, records.m_loseStreak, NO_FILL);
    showCount(highestScoreStat, records.m_highestScoreHistory, NO_FILL);
    // The ratio is a fraction, shown as a percentage with two decimals: 0.625 becomes "62.50%",
    // and 0 becomes "0.00%".
    StatsManager::DisplayStatistic(*winLossRatioStat, records.m_winRatio * 100, false, NO_FILL, 2, true);
}

}  // namespace frellow::Solitaire
