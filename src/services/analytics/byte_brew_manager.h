#pragma once

#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "foundation/core/singleton.h"
#include "platform/event_params.h"

namespace frellow::Corvane::Services {

/// Writes events as custom events, whose one text carries the parameters: "key=value;".
class ByteBrewManager final : public Singleton<ByteBrewManager> {
public:
    void Initialize();

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view key, std::string_view value);
    static void LogEvent(std::string_view name, const EventParams& params);
    static std::string ParseEventValues(const EventParams& params);
    /// Waits until the service is up.
    static void SetUserProperty(std::string_view name, std::string_view value);

private:
    static Routine SetWhenInitialized(std::string name, std::string value);
};

}  // namespace frellow::Corvane::Services
