/*
 * Links the game's progress and tracking keys to the attribution and analytics services. Build
 * makes the milestone list from the account settings, and the first frame subscribes to coin
 * changes and new levels, each of which checks the list against the save. Keys are turned into
 * tokens through the settings at the time of the call. The day of the first start is kept in the
 * save, so its event goes out once.
 */
#include "services/attribution/tracking_manager.h"

#include "foundation/core/event_bus.h"
#include "foundation/core/fb_utils.h"
#include "foundation/save/save_controller.h"
#include "platform/account_settings.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/adjust_manager.h"

namespace frellow {

void TrackingManager::Build() {
    using AccountSettings::Get;
    reachLevelText = Get("milestones.reachLevelEvents");
    reachLevelAdjustText = Get("milestones.reachLevelTokens");
    collectCoinText = Get("milestones.collectCoinEvents");
    collectAdjustText = Get("milestones.collectCoinTokens");
    // Level milestones take the first ids and coin milestones follow: after three level names, the
    // first coin id is 3. Swapping these calls or adding a level name shifts the ids that the save
    // remembers.
    MilestoneAuthoring::AddMilestones(uaEventRequireDatas, reachLevelText, reachLevelAdjustText,
                                      &AnalyticRequireData::reachLevel);
    MilestoneAuthoring::AddMilestones(uaEventRequireDatas, collectCoinText, collectAdjustText,
                                      &AnalyticRequireData::collectCoins);
}

void TrackingManager::OnFirstFrame() {
    using namespace GameConstant::BatchEventName;
    EventSystemServiceStatic::AddListener(*this, OnCoinChange, &TrackingManager::CheckMilestones);
    EventSystemServiceStatic::AddListener(*this, OnNewLevel, &TrackingManager::OnLevelStarted);
}

void TrackingManager::CheckMilestones() {
    const SaveData& save = PlayerSave();
    // The whole list is checked each time, so a jump from level 4 to 11 sends the milestones for
    // both 5 and 10. Those already sent are stopped in LogEvent.
    for (const AnalyticRequireData& milestone : uaEventRequireDatas) {
        milestone.CheckAndLogEvent(save.levelSaveData.highestLevel, save.totalCoinEarned);
    }
}

std::string TrackingManager::GetAdjustToken(std::string_view key) {
    const std::string setting = fmt::format("attribution.token.{}", key);
    return AccountSettings::Has(setting) ? AccountSettings::Get(setting) : "";
}

void TrackingManager::LogAdjustEvent(std::string_view key) {
    const std::string token = GetAdjustToken(key);
    // Only a warning, as AdjustManager::LogEvent drops an empty token by itself. The variant with
    // parameters drops it without a warning.
    if (token.empty()) Log::Warning("Missing Adjust token for event key: {}", key);
    AdjustManager::LogEvent(token);
}

void TrackingManager::LogAdjustEventWithParams(std::string_view key, const std::vector<std::string>& parameters) {
    AdjustManager::LogEvent(GetAdjustToken(key), parameters);
}

void TrackingManager::TrackFirstOpen() {
    if (PlayerSave().day0 != SaveData::kNotRecorded) return;
    // The stamp is saved before the event is logged, and from then on the test above ends every
    // later call.
    PlayerSave().day0 = FBUtils::GetLocalTimeStamp();
    SaveController::Instance()->Save();
    AnalyticsManager::LogEvent(GameConstant::TrackingKey::d0_first_open);
}

void TrackingManager::TrackDay0Event(std::string_view eventName) {
    if (FBUtils::IsDay0()) AnalyticsManager::LogEvent(eventName);
}

}  // namespace frellow
