#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frellow {

/// A milestone that user acquisition wants to hear of, once for each player.
struct AnalyticRequireData {
    /// Does nothing when the save says that it has been sent.
    void LogEvent() const;
    void CheckAndLogEvent(int level, int earnedGold) const;

    std::string eventName;
    /// Its place in the list, which is what the save remembers.
    int eventId = 0;
    /// Blank for no attribution event.
    std::string adjustToken;
    std::string adjustTokenIos;
    /// The least highest level, and the least gold ever earned.
    int reachLevel = 0;
    int collectCoins = 0;
};

/// Writes a list of milestones from texts whose words are parted by single blanks.
namespace MilestoneAuthoring {

/// Appends one for each name, with the token at the same position. The end of a name is its requirement:
/// "collect_coin_5k" asks for 5000. Throws when that is no number.
void AddMilestones(std::vector<AnalyticRequireData>& milestones, std::string_view names, std::string_view tokens,
                   int AnalyticRequireData::*requirement);
/// Gives each milestone the iOS token at the position of its Android one.
void PairPlatformTokens(std::vector<AnalyticRequireData>& milestones, std::string_view androidTokens,
                        std::string_view iosTokens);

}  // namespace MilestoneAuthoring
}  // namespace frellow
