/*
 * Sends events and user properties to the custom analytics service, folding an event's parameters
 * into one text on the way. Events go out without a check, while a user property waits in a
 * routine until the service reports that it is initialized.
 */
#include "services/analytics/byte_brew_manager.h"

#include <fmt/core.h>

#include "platform/analytics/custom_analytics.h"
#include "services/analytics/event_text.h"

namespace frellow::Corvane::Services {

void ByteBrewManager::Initialize() {
    Use<CustomAnalytics>().Initialize();
}

void ByteBrewManager::LogEvent(std::string_view name) {
    Use<CustomAnalytics>().AddCustomEvent(name, std::nullopt);
}

void ByteBrewManager::LogEvent(std::string_view name, std::string_view key, std::string_view value) {
    LogEvent(name, {{std::string(key), std::string(value)}});
}

void ByteBrewManager::LogEvent(std::string_view name, const EventParams& params) {
    Use<CustomAnalytics>().AddCustomEvent(name, ParseEventValues(params));
}

// Each parameter ends with its own semicolon, so level 12 and mode classic give
// "level=12;mode=classic;", and an absent value leaves "key=;".
std::string ByteBrewManager::ParseEventValues(const EventParams& params) {
    std::string text;
    for (const auto& [key, value] : params) text += fmt::format("{0}={1};", key, EventText(value));
    return text;
}

void ByteBrewManager::SetUserProperty(std::string_view name, std::string_view value) {
    if (Instance()) Instance()->Start(SetWhenInitialized(std::string(name), std::string(value)));
}

// The strings are taken by value because the routine outlives the call, and views of the caller's
// text could dangle while it waits.
Routine ByteBrewManager::SetWhenInitialized(std::string name, std::string value) {
    co_await Until([] { return Use<CustomAnalytics>().IsInitialized(); });
    Use<CustomAnalytics>().SetUserAttribute(name, value);
}

}  // namespace frellow::Corvane::Services
