#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "platform/event_params.h"

namespace frellow::Corvane::Services {

/// Writes events as design events, whose ids carry the parameters: "name:key:value".
class GameAnalyticsManager final : public Component {
public:
    void Initialize();

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view key, std::string_view value);
    /// One event with all the parameters as its fields, and then one for each of them.
    static void LogEvent(std::string_view name, const EventParams& params);
};

}  // namespace frellow::Corvane::Services
