/*
 * Fills the three figures of the win popup and then reveals them one by one, marking new records
 * at the end. OnWin writes all the texts before it starts the Reveal routine, which only hides,
 * shows, scales and recaptions the rows. StatsManager::OnWin must have run before, as it decides
 * which figures are records.
 */
#include <array>

#include "foundation/save/save_controller.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/game/score_manager.h"
#include "solitaire/settings/settings_manager.h"
#include "solitaire/settings/statistic.h"
#include "solitaire/settings/stats_manager.h"
#include "ui/kit/texts.h"

namespace frellow::Solitaire {
namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kBeforeRecordsSeconds = 0.7f;
constexpr float kEntranceScale = 0.3f;
constexpr float kRecordScale = 1.2f;

void Scale(const Statistic& row, float from, float to) {
    for (Label* text : {row.statLabel.Get(), row.statValue.Get()}) {
        // A tween still running on the text would fight the new one over the scale. OutBack shoots
        // a little past the target before it settles there.
        text->GetNode().KillTweens();
        TweenScale(text->GetNode().SetScale(from), to, kStepSeconds).Ease(OutBack);
    }
}

/// A hidden row keeps its place, so that the popup does not grow as the rows come.
void SetShown(const Statistic& row, bool isShown) {
    row.statLabel->GetNode().SetActive(isShown);
    row.statValue->GetNode().SetActive(isShown);
}

}  // namespace

void SettingsManager::OnWin() {
    using enum StatsManager::FillStates;

    SaveController::Instance()->ResetTravelCoin();
    const WinRows rows = Use<TableHost>().ShowWin();
    Kit::SetText(*rows.timerStat->statLabel, "time");
    Kit::SetText(*rows.moveStat->statLabel, "move_2");
    Kit::SetText(*rows.scoreStat->statLabel, "score");
    StatsManager::DisplayStatistic(*rows.timerStat, GameManager::Instance()->GetCurrentTime(), true, FILL_NA_ON_ZERO);
    // A score of 0 is a real result and is shown as 0, while a time or move count of 0 is shown as
    // "N/A".
    StatsManager::DisplayStatistic(*rows.scoreStat, ScoreManager::Instance()->CurrentScore(), false, NO_FILL);
    StatsManager::DisplayStatistic(*rows.moveStat, StatsManager::Instance()->CurrentMoves(), false, FILL_NA_ON_ZERO);
    Start(Reveal(rows));
}

// Takes the rows by value, so that the routine keeps its own copy after OnWin has returned. The
// rows appear about 0.5, 1 and 1.5 seconds after the start, and the first record is marked at
// about 2.2.
Routine SettingsManager::Reveal(WinRows rows) {
    struct Line {
        Ref<Statistic> row;
        bool isRecord;
        const char* recordCaption;
    };
    const StatsManager& stats = *StatsManager::Instance();
    const std::array<Line, 3> lines{{{rows.scoreStat, stats.IsNewHighestScore(), "score_color_44bc6c_best_color"},
                                     {rows.timerStat, stats.IsNewFastestTime(), "time_color_44bc6c_best_color"},
                                     {rows.moveStat, stats.IsNewLeastMove(), "move_color_44bc6c_best_color"}}};

    for (const Line& line : lines) SetShown(*line.row, false);
    for (const Line& line : lines) {
        co_await Seconds(kStepSeconds);
        SetShown(*line.row, true);
        Scale(*line.row, kEntranceScale, 1);
    }

    co_await Seconds(kBeforeRecordsSeconds);
    for (const Line& line : lines) {
        if (!line.isRecord) continue;
        Kit::SetText(*line.row->statLabel, line.recordCaption);
        Scale(*line.row, 1, kRecordScale);
        // Waits for the growth to end before shrinking. The shrinking is not waited for, so the
        // next record grows meanwhile.
        co_await Seconds(kStepSeconds);
        Scale(*line.row, kRecordScale, 1);
    }
}

}  // namespace frellow::Solitaire
