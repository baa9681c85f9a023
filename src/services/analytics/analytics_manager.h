#pragma once

#include <string_view>

#include "foundation/records/game_mode.h"
#include "platform/event_params.h"

namespace frellow {

/// The door through which every event of the game reaches all three analytics services.
namespace Corvane::Services::AnalyticsManager {

void LogEvent(std::string_view name);
void LogEvent(std::string_view name, std::string_view key, std::string_view value);
void LogEvent(std::string_view name, const EventParams& params);
void SetUserProperty(std::string_view name, std::string_view value);

/// `map` is the key of the level's file, as in "Level 12".
void LogLevelStart(int level, GameMode mode, std::string_view map);
void LogLevelFail(int level, GameMode mode, int failCount, std::string_view map);
void LogLevelComplete(int level, GameMode mode);

/// Counts one start of the app.
void LogAppOpen();

}  // namespace Corvane::Services::AnalyticsManager

namespace AnalyticsManager = Corvane::Services::AnalyticsManager;

}  // namespace frellow
