#pragma once

#include <cstdint>
#include <string>

namespace frellow::Solitaire {

/// The player's lifetime records, each under a key of its own in the preferences. Times are whole seconds, and a
/// time of 0 is none.
struct PlayRecords {
    static constexpr std::int64_t kNoLeastMoves = 999;

    /// Which records a win has set.
    struct News {
        bool m_newFastestTime = false;
        bool m_newLeastMove = false;
        bool m_newHighestScore = false;
    };

    /// A record that is missing or does not read takes its default; for the total moves that is `movesOfDeal`.
    static PlayRecords Load(int movesOfDeal);
    static void Erase();

    /// These two also store what they change, and write the preferences.
    News AddWin(int seconds, int score, int moves);
    void AddLoss();

    std::int64_t m_totalMoves = 0;
    std::int64_t m_totalWins = 0;
    std::int64_t m_totalLoss = 0;
    std::int64_t m_winStreak = 0;
    std::int64_t m_loseStreak = 0;
    float m_winRatio = 0;
    std::int64_t m_fastestTimeMillis = 0;
    std::int64_t m_longestTimeMillis = 0;
    std::int64_t m_averageTimeMillis = 0;
    std::int64_t m_leastMoves = kNoLeastMoves;
    std::int64_t m_mostMoves = 0;
    float m_averageMoves = 0;
    std::int64_t m_highestScoreHistory = 0;

    /// Every win's time and moves, joined by commas.
    std::string m_timeHistory;
    std::string m_movesHistory;
};

}  // namespace frellow::Solitaire
