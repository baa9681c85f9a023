#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"
#include "services/attribution/analytic_require_data.h"

namespace frellow {

/// Turns tracking keys into attribution events, watches for the milestones, and stamps the day of the install.
class TrackingManager final : public Singleton<TrackingManager> {
public:
    /// Empty for a key that has no token.
    static std::string GetAdjustToken(std::string_view key);
    static void LogAdjustEvent(std::string_view key);
    /// The parameters are a key, its value, the next key and so on.
    static void LogAdjustEventWithParams(std::string_view key, const std::vector<std::string>& parameters);

    /// Acts only on the first start.
    static void TrackFirstOpen();
    /// Sends the event only on the day of the install.
    static void TrackDay0Event(std::string_view eventName);

    std::vector<AnalyticRequireData> uaEventRequireDatas;
    /// The milestones' names and tokens, each parted by single blanks, from which the list is made.
    std::string reachLevelText;
    std::string reachLevelAdjustText;
    std::string collectCoinText;
    std::string collectAdjustText;

private:
    void Build() override;
    void OnFirstFrame() override;
    void OnLevelStarted(int /*level*/) { CheckMilestones(); }
    void CheckMilestones();
};

}  // namespace frellow
