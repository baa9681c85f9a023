/*
 * Sends events to the design analytics service. An event with parameters goes out several times:
 * once whole, with the value 1.0, and then once per parameter through the other overloads, which
 * build the id.
 */
#include "services/analytics/game_analytics_manager.h"

#include <fmt/core.h>

#include "engine/core/run_local.h"
#include "platform/analytics/design_analytics.h"
#include "services/analytics/event_text.h"

namespace frellow::Corvane::Services {

void GameAnalyticsManager::Initialize() {
    Use<DesignAnalytics>().SubscribeToAdRevenue();
    Use<DesignAnalytics>().Initialize();
}

void GameAnalyticsManager::LogEvent(std::string_view name) {
    Use<DesignAnalytics>().AddDesignEvent(name, std::nullopt, {});
}

void GameAnalyticsManager::LogEvent(std::string_view name, std::string_view key, std::string_view value) {
    LogEvent(fmt::format("{0}:{1}:{2}", name, key, value));
}

void GameAnalyticsManager::LogEvent(std::string_view name, const EventParams& params) {
    Use<DesignAnalytics>().AddDesignEvent(name, 1.0, params);
    // With level 12 and mode classic, "win" is followed by "win:level:12" and "win:mode:classic";
    // an absent value leaves the id ending in a colon.
    for (const auto& [key, value] : params) LogEvent(name, key, EventText(value));
}

}  // namespace frellow::Corvane::Services
