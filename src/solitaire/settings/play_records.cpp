/*
 * Loads, updates, stores and erases the player's records. One table ties each whole-number record
 * to its key and to the outcomes that write it, and loading, storing and erasing all walk that
 * table; the two histories and the two fractional records are handled by name beside it. AddWin
 * and AddLoss change the fields first and call Store last, because it derives the win ratio from
 * them and writes what they then hold.
 */
#include "solitaire/settings/play_records.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/strings.h"
#include "engine/files/prefs.h"

namespace frellow::Solitaire {
namespace {

constexpr char TIME_HISTORY_KEY[] = "TimeHistory";
constexpr char MOVES_HISTORY_KEY[] = "MovesHistory";
constexpr char AVERAGE_MOVES_KEY[] = "AverageMoves";
constexpr char WIN_RATIO_KEY[] = "WinRatio";

/// Leaves room to count on from whatever was stored.
constexpr std::int64_t kLargestCount = 1'000'000'000'000'000;

// Says after which outcome a record is written. Store itself is called with Win or Loss; Both
// occurs only in the table.
enum class WrittenBy { Win, Loss, Both };

/// A whole number, stored as its decimal text.
struct Count {
    const char* key;
    std::int64_t PlayRecords::*field;
    WrittenBy writtenBy;
};

// A whole-number record without a line here would be neither loaded, stored nor erased.
constexpr std::array kCounts{
    Count{"ScoreHistory", &PlayRecords::m_highestScoreHistory, WrittenBy::Win},
    Count{"FastestTime", &PlayRecords::m_fastestTimeMillis, WrittenBy::Win},
    Count{"LongestTime", &PlayRecords::m_longestTimeMillis, WrittenBy::Win},
    Count{"AverageTime", &PlayRecords::m_averageTimeMillis, WrittenBy::Win},
    Count{"LeastMoves", &PlayRecords::m_leastMoves, WrittenBy::Win},
    Count{"MostMoves", &PlayRecords::m_mostMoves, WrittenBy::Win},
    Count{"TotalWins", &PlayRecords::m_totalWins, WrittenBy::Win},
    Count{"TotalLosses", &PlayRecords::m_totalLoss, WrittenBy::Loss},
    Count{"TotalMoves", &PlayRecords::m_totalMoves, WrittenBy::Both},
    Count{"WinningStreak", &PlayRecords::m_winStreak, WrittenBy::Both},
    Count{"LosingStreak", &PlayRecords::m_loseStreak, WrittenBy::Both},
};

/// Adds an entry to a history and gives the average of those that read.
std::int64_t Append(std::string& history, int entry) {
    history += (history.empty() ? "" : ",") + std::to_string(entry);
    std::int64_t sum = 0;
    std::int64_t count = 0;
    for (const std::string& text : Strings::Split(history, ',')) {
        const std::optional<int> number = Strings::ParseInt(text);
        // An entry that does not read adds to neither the sum nor the count, so it does not drag
        // the average down.
        sum += number.value_or(0);
        count += number.has_value();
    }
    // The entry just added is a plain number, so the count is at least 1. The division drops the
    // fraction: "62,80" with 75 added gives 217 / 3 = 72.
    return sum / count;
}

void Store(PlayRecords& records, WrittenBy outcome) {
    // The caller has just counted a win or a loss, so the divisor is above 0. Three wins and one
    // loss give 0.75.
    records.m_winRatio =
        static_cast<float>(records.m_totalWins) / static_cast<float>(records.m_totalWins + records.m_totalLoss);
    for (const auto& [key, field, writtenBy] : kCounts) {
        if (writtenBy == outcome || writtenBy == WrittenBy::Both) Prefs::SetString(key, std::to_string(records.*field));
    }
    Prefs::SetString(TIME_HISTORY_KEY, records.m_timeHistory);
    Prefs::SetString(MOVES_HISTORY_KEY, records.m_movesHistory);
    Prefs::SetFloat(WIN_RATIO_KEY, records.m_winRatio);
    if (outcome == WrittenBy::Win) Prefs::SetFloat(AVERAGE_MOVES_KEY, records.m_averageMoves);
    Prefs::Save();
}

}  // namespace

PlayRecords PlayRecords::Load(int movesOfDeal) {
    PlayRecords records{.m_totalMoves = movesOfDeal,
                        .m_winRatio = Prefs::GetFloat(WIN_RATIO_KEY),
                        .m_averageMoves = Prefs::GetFloat(AVERAGE_MOVES_KEY),
                        .m_timeHistory = Prefs::GetString(TIME_HISTORY_KEY),
                        .m_movesHistory = Prefs::GetString(MOVES_HISTORY_KEY)};
    for (const Count& count : kCounts) {
        const std::optional<std::int64_t> stored = Strings::ParseInt64(Prefs::GetString(count.key));
        // A number out of range is passed over like a missing one, and the field keeps its
        // default, which for the least moves is 999 and not 0.
        if (stored && *stored >= 0 && *stored <= kLargestCount) records.*count.field = *stored;
    }
    return records;
}

void PlayRecords::Erase() {
    for (const Count& count : kCounts) Prefs::DeleteKey(count.key);
    for (const char* key : {TIME_HISTORY_KEY, MOVES_HISTORY_KEY, AVERAGE_MOVES_KEY, WIN_RATIO_KEY})
        Prefs::DeleteKey(key);
    Prefs::Save();
}

PlayRecords::News PlayRecords::AddWin(int seconds, int score, int moves) {
    // All three are judged against the old records, before any of them changes. Matching a record
    // is no news: with a fastest time of 95, a win in 95 sets nothing and one in 94 does. A
    // fastest time of 0 stands for none, so the next win sets it.
    const News news{.m_newFastestTime = seconds < m_fastestTimeMillis || m_fastestTimeMillis == 0,
                    .m_newLeastMove = m_leastMoves > moves,
                    .m_newHighestScore = score > m_highestScoreHistory};
    if (news.m_newFastestTime) m_fastestTimeMillis = seconds;
    // No win can go below a stored 0, so it is replaced without counting as news: a win in 120
    // moves then makes 120 the record.
    if (news.m_newLeastMove || m_leastMoves == 0) m_leastMoves = moves;
    if (news.m_newHighestScore) m_highestScoreHistory = score;
    // The type is spelled out because the field and the argument have different ones, and std::max
    // cannot deduce a common type.
    m_longestTimeMillis = std::max<std::int64_t>(m_longestTimeMillis, seconds);
    m_mostMoves = std::max<std::int64_t>(m_mostMoves, moves);
    m_averageTimeMillis = Append(m_timeHistory, seconds);
    // The average has already lost its fraction in Append; the cast only fits it to the field.
    m_averageMoves = static_cast<float>(Append(m_movesHistory, moves));

    ++m_totalWins;
    ++m_winStreak;
    m_loseStreak = 0;
    Store(*this, WrittenBy::Win);
    return news;
}

void PlayRecords::AddLoss() {
    // The loss is counted before Store runs, so the ratio includes it. Records that only a win can
    // change are not written again.
    ++m_totalLoss;
    ++m_loseStreak;
    m_winStreak = 0;
    Store(*this, WrittenBy::Loss);
}

}  // namespace frellow::Solitaire
