/*
 * Builds milestones from lists of words and sends each one when the player meets its requirements.
 * AddMilestones gives every entry an id equal to its place in the list, and PairPlatformTokens can
 * add iOS tokens afterwards. CheckAndLogEvent compares the player's progress with both
 * requirements, and LogEvent uses the id in the save to send an event once. The ids outlive the
 * run, so the order of the list has to stay stable between versions of the texts.
 */
#include "services/attribution/analytic_require_data.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/strings.h"
#include "foundation/save/save_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/adjust_manager.h"

namespace frellow {
namespace {

// Without an underscore, rfind gives npos and adding one wraps to 0, so the whole name is read.
// Only lower-case letters are expanded: "2m" becomes "2000000".
int RequirementIn(const std::string& name) {
    const std::string_view ending = std::string_view(name).substr(name.rfind('_') + 1);
    const std::optional<int> number =
        Strings::ParseInt(Strings::ReplaceAll(Strings::ReplaceAll(ending, "k", "000"), "m", "000000"));
    if (!number) throw std::invalid_argument(fmt::format("The milestone \"{}\" does not end in a number.", name));
    return *number;
}

}  // namespace

void AnalyticRequireData::LogEvent() const {
    if (std::ranges::count(PlayerSave().trackedEventNames, eventId) > 0) return;
    Log::Info("<color=red> Logged UA event : {}</color>", eventName);
    // A blank token skips only the attribution service; analytics still gets the event.
    if (!Strings::IsBlank(adjustToken)) AdjustManager::LogEvent(adjustToken);
    AnalyticsManager::LogEvent(eventName);
    SaveController::Instance()->SaveTrackedEventName(eventId);
}

void AnalyticRequireData::CheckAndLogEvent(int level, int earnedGold) const {
    // A requirement left at 0 is met by any progress that is not negative, so a milestone for
    // level 10 passes at level 10 with no gold.
    if (level >= reachLevel && earnedGold >= collectCoins) LogEvent();
}

void MilestoneAuthoring::AddMilestones(std::vector<AnalyticRequireData>& milestones, std::string_view names,
                                       std::string_view tokens, int AnalyticRequireData::*requirement) {
    if (names.empty()) return;
    const std::vector<std::string> nameList = Strings::Split(names, ' ');
    std::vector<std::string> tokenList = Strings::Split(tokens, ' ');
    // Evens out the lists: with three names and two tokens, the third milestone gets an empty
    // token.
    tokenList.resize(nameList.size());
    for (std::size_t index = 0; index < nameList.size(); ++index) {
        AnalyticRequireData milestone{nameList[index], static_cast<int>(milestones.size()), tokenList[index]};
        milestone.*requirement = RequirementIn(milestone.eventName);
        milestones.push_back(milestone);
    }
}

void MilestoneAuthoring::PairPlatformTokens(std::vector<AnalyticRequireData>& milestones,
                                            std::string_view androidTokens, std::string_view iosTokens) {
    const std::vector<std::string> android = Strings::Split(androidTokens, ' ');
    const std::vector<std::string> ios = Strings::Split(iosTokens, ' ');
    for (std::size_t index = 0; index < std::min(android.size(), ios.size()); ++index) {
        // Pairs by the Android token's text and not by the place in the list, so milestones
        // without a matching token are passed over.
        const auto milestone = std::ranges::find(milestones, android[index], &AnalyticRequireData::adjustToken);
        if (milestone != milestones.end()) milestone->adjustTokenIos = ios[index];
    }
}

}  // namespace frellow
