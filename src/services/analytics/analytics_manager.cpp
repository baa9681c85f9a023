/*
 * Spreads each analytics call over several services. Plain events go through FanOut to three
 * managers, and user properties to two of them. The level functions add a progression step, which
 * goes to DesignAnalytics and CustomAnalytics instead, and a Classic win is also passed to
 * TrackingManager. Apart from the count of app opens, which is kept in Prefs, nothing is stored
 * here.
 */
#include "services/analytics/analytics_manager.h"

#include <string>

#include "engine/files/prefs.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/game_constant.h"
#include "platform/analytics/custom_analytics.h"
#include "platform/analytics/design_analytics.h"
#include "services/analytics/byte_brew_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/game_analytics_manager.h"
#include "services/attribution/tracking_manager.h"

namespace frellow::Corvane::Services::AnalyticsManager {
namespace {

namespace Key = GameConstant::TrackingKey;

/// The event, the user property and the preference share this name.
constexpr std::string_view kAppOpen = "app_open";

// Passes the arguments on unchanged, so each manager must accept every form in which LogEvent
// calls this.
template <class... Parameters>
void FanOut(std::string_view name, const Parameters&... parameters) {
    FirebaseManager::LogEvent(name, parameters...);
    GameAnalyticsManager::LogEvent(name, parameters...);
    ByteBrewManager::LogEvent(name, parameters...);
}

std::string LevelType(int level) {
    const Ref<GameConfigController> config = GameConfigController::Instance();
    // Without a config the level counts as normal.
    const bool isGold = config && config->GetGoalConfig(level).goal.GetModeGame() == EndGameMode::TravelCoin;
    return isGold ? Key::level_type_gold : Key::level_type_normal;
}

EventParams LevelParams(int level, std::string_view map) {
    return {
        {Key::level_number, std::to_string(level)}, {Key::map, std::string(map)}, {Key::level_type, LevelType(level)}};
}

void LogProgression(DesignAnalytics::Progression design, CustomAnalytics::Progression custom, int level,
                    GameMode mode) {
    // Start, fail and complete build the same name, such as `level_12`, so the steps of one level
    // can be matched.
    const std::string stage = fmt::format("level_{0}", level);
    Use<DesignAnalytics>().AddProgressionEvent(design, NameOf(mode), stage);
    Use<CustomAnalytics>().AddProgressionEvent(custom, NameOf(mode), stage);
}

}  // namespace

void LogEvent(std::string_view name) {
    FanOut(name);
}

void LogEvent(std::string_view name, std::string_view key, std::string_view value) {
    FanOut(name, key, value);
}

void LogEvent(std::string_view name, const EventParams& params) {
    FanOut(name, params);
}

void SetUserProperty(std::string_view name, std::string_view value) {
    FirebaseManager::SetUserProperty(name, value);
    ByteBrewManager::SetUserProperty(name, value);
}

void LogLevelStart(int level, GameMode mode, std::string_view map) {
    // Only Classic logs the event, while the progression step below is sent for every mode.
    if (mode == GameMode::Classic) LogEvent(Key::level_started, LevelParams(level, map));
    LogProgression(DesignAnalytics::Progression::Start, CustomAnalytics::Progression::Started, level, mode);
}

void LogLevelFail(int level, GameMode mode, int /*failCount*/, std::string_view map) {
    // Sent in every mode, unlike the start and win events.
    LogEvent(Key::level_lost, LevelParams(level, map));
    LogProgression(DesignAnalytics::Progression::Fail, CustomAnalytics::Progression::Failed, level, mode);
}

void LogLevelComplete(int level, GameMode mode) {
    if (mode == GameMode::Classic) {
        const std::string number = std::to_string(level);
        LogEvent(Key::level_win, {{Key::level_number, number}, {Key::level_type, LevelType(level)}});
        // The level after the one won: winning 12 gives 13. Widening to 64 bits first keeps the
        // addition from overflowing at the largest int.
        SetUserProperty("level_max", std::to_string(std::int64_t{level} + 1));
        TrackingManager::LogAdjustEventWithParams(Key::level_win, {"level_id", number});
    }
    LogProgression(DesignAnalytics::Progression::Complete, CustomAnalytics::Progression::Completed, level, mode);
}

void LogAppOpen() {
    // The event, the property and the stored value all carry this new count, so a stored 4 is
    // reported and saved as 5.
    const int count = Prefs::GetInt(kAppOpen) + 1;
    LogEvent(kAppOpen, {{"count", count}});
    SetUserProperty(kAppOpen, std::to_string(count));
    Prefs::SetInt(kAppOpen, count);
    // Saved at once, so that the count does not depend on a later save in this run.
    Prefs::Save();
}

}  // namespace frellow::Corvane::Services::AnalyticsManager
