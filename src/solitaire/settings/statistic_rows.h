/*
 * Holds references to the rows that AddTo creates, so that Fill can rewrite their values without
 * building the page again.
 */
#pragma once

#include "solitaire/settings/play_records.h"
#include "solitaire/settings/statistic.h"

namespace frellow::Solitaire {

/// The rows of the statistics page.
struct StatisticRows {
    static StatisticRows AddTo(Node& column);

    void Fill(const PlayRecords& records) const;

    // AddTo names these fields in this order, as C++ requires, and so creates the rows in it too.
    Ref<Statistic> totalWinsStat;
    Ref<Statistic> totalLossesStat;
    Ref<Statistic> winLossRatioStat;
    Ref<Statistic> winStreakStat;
    Ref<Statistic> loseStreakStat;
    Ref<Statistic> highestScoreStat;
    Ref<Statistic> fastestTimeStat;
    Ref<Statistic> longestTimeStat;
    Ref<Statistic> averageTimeStat;
    Ref<Statistic> leastMovesStat;
    Ref<Statistic> mostMovesStat;
    Ref<Statistic> averageMovesStat;
    Ref<Statistic> totalMovesStat;
};

}  // namespace frellow::Solitaire
