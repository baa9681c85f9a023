/*
 * Checks the player's lasting records: how wins and losses add up across a restart, how unreadable
 * stored values fall back, and how the popup after a win shows the figures. The first two tests
 * work on PlayRecords directly, while the last plays a winning move on a resumed table.
 */
#include "solitaire/settings/play_records.h"

#include "engine/files/prefs.h"
#include "solitaire/cards/utils.h"
#include "tests/solitaire/support/table_test.h"

namespace frellow::Solitaire {
namespace {

using PlayRecordsTest = TableTest;

TEST_F(PlayRecordsTest, WinsAndLossesAddUpAcrossRuns) {
    PlayRecords::Load(0).AddWin(100, 500, 70);
    Kill();
    Launch();
    const PlayRecords::News news = PlayRecords::Load(0).AddWin(101, 600, 71);
    // A time of 101 does not beat 100 and 71 moves do not beat 70, but a score of 600 beats 500.
    EXPECT_EQ(std::tuple(news.m_newFastestTime, news.m_newLeastMove, news.m_newHighestScore),
              std::tuple(false, false, true));
    PlayRecords::Load(0).AddLoss();

    const PlayRecords records = PlayRecords::Load(0);
    EXPECT_EQ(records.m_timeHistory, "100,101");
    // Both averages drop the half: 201 / 2 gives 100, and 141 / 2 gives 70.
    EXPECT_EQ(records.m_averageTimeMillis, 100);
    EXPECT_EQ(records.m_averageMoves, 70);
    EXPECT_EQ(std::pair(records.m_leastMoves, records.m_mostMoves), std::pair(70L, 71L));
    EXPECT_EQ(std::pair(records.m_winStreak, records.m_loseStreak), std::pair(0L, 1L));
    EXPECT_FLOAT_EQ(records.m_winRatio, 2.0f / 3);
}

TEST_F(PlayRecordsTest, RecordsThatDoNotReadTakeTheirDefaults) {
    Prefs::SetString("LeastMoves", "few");
    Prefs::SetString("TotalWins", "-1");
    Prefs::SetString("TimeHistory", "10,x,");
    PlayRecords records = PlayRecords::Load(0);
    EXPECT_EQ(records.m_leastMoves, 999);
    records.AddWin(20, 0, 1);
    // Only the 10 in the history counts, so the average is (10 + 20) / 2 = 15, and the wins count
    // up from 0 instead of -1.
    EXPECT_EQ(std::pair(records.m_totalWins, records.m_averageTimeMillis), std::pair(1L, 15L));
}

TEST_F(PlayRecordsTest, TheWinPopupShowsTheFiguresAndMarksNewRecords) {
    Resume({.columns = {"Ks"}, .foundations = "Kh Kd Kc Qs"});
    TapCard("Ks");
    ASSERT_TRUE(RunUntil([] { return Host().winRows.moveStat != nullptr; }, 40));
    Run(4);
    const WinRows& rows = Host().winRows;
    EXPECT_EQ(rows.timerStat->statValue->Text(), "N/A");
    EXPECT_EQ(rows.moveStat->statValue->Text(), "1");
    EXPECT_EQ(rows.moveStat->statLabel->PlainText(), "Moves BEST");
    EXPECT_EQ(rows.scoreStat->statLabel->PlainText(), "Score");
    EXPECT_EQ(Utils::GetTimestamp(3725), "01:02:05");
}

}  // namespace
}  // namespace frellow::Solitaire
