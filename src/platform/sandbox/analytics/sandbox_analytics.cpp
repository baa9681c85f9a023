/*
 * Stands in for three analytics services by writing what they are told to the sandbox's record.
 * The cloud service discards events and properties while collection is off. The design and custom
 * services share BufferingService, which queues events as closures until the answer to StartUp
 * arrives and then replays them in order. Event parameters pass through ToJson on their way to the
 * record.
 */
#include "platform/sandbox/analytics/sandbox_analytics.h"

#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/run_local.h"
#include "platform/ads/ad_mediation.h"

namespace frellow {
namespace {

using nlohmann::json;

json ToJson(const EventParams& params) {
    const auto convert = []<class T>(const T& value) -> json {
        if constexpr (std::is_same_v<T, std::monostate>) {
            // A parameter without a value keeps its name and is recorded as null.
            return nullptr;
        } else {
            return value;
        }
    };
    // Made an object explicitly, so that no parameters give {} and not null.
    json object = json::object();
    for (const auto& [name, value] : params) object[name] = std::visit(convert, value);
    return object;
}

}  // namespace

void BufferingService::StartUp() {
    RespondWith("Initialize", [this] {
        isUp_ = true;
        // The flag is already set and the queue already emptied when the replay starts, so an
        // event that arrives during it is recorded directly and cannot disturb the loop.
        for (const Action& record : std::exchange(waiting_, {})) record();
    });
}

void BufferingService::RecordWhenUp(std::string_view event, const json& params) {
    if (isUp_) return Record(event, params);
    // Both arguments are copied, because the text behind the view and the referenced JSON may be
    // gone when the closure runs.
    waiting_.emplace_back([this, event = std::string(event), params = json(params)] { Record(event, params); });
}

void SandboxCloudAnalytics::LogEvent(std::string_view name, const EventParams& params) {
    if (!collects_) return;
    Record(name, ToJson(params));
    // Raised after the event is recorded, and not at all while collection is off.
    eventLogged.Emit(name);
}

void SandboxCloudAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (collects_) Record("user_property", {{"name", name}, {"value", value}});
}

Task<std::string> SandboxCloudAnalytics::GetAppInstanceId() {
    co_await Respond("GetAppInstanceId");
    co_return "sandbox-app-instance";
}

void SandboxDesignAnalytics::SubscribeToAdRevenue() {
    for (const AdFormat format : ValuesOf<AdFormat>()) {
        Use<AdMediation>().Events(format).revenuePaid.Connect(*this, [this](const AdInfo& ad) {
            // Revenue that is paid before start-up has answered waits in the queue like any other
            // event.
            RecordWhenUp("ad_revenue", {{"unit", ad.unitId}, {"revenue", ad.revenue}});
        });
    }
}

void SandboxDesignAnalytics::Initialize() {
    // True from the call on, whereas IsUp turns true only when the answer has come.
    wasInitializeCalled_ = true;
    StartUp();
}

void SandboxDesignAnalytics::AddDesignEvent(std::string_view id, std::optional<double> value,
                                            const EventParams& fields) {
    json params = json::object();
    // Tests for presence, so a value of 0 is still recorded; empty fields are left out.
    if (value) params["value"] = *value;
    if (fields != EventParams()) params["fields"] = ToJson(fields);
    RecordWhenUp(id, params);
}

void SandboxDesignAnalytics::AddProgressionEvent(Progression status, std::string_view first, std::string_view second) {
    RecordWhenUp("progression", {{"status", NameOf(status)}, {"progression01", first}, {"progression02", second}});
}

void SandboxCustomAnalytics::AddCustomEvent(std::string_view name, const std::optional<std::string>& value) {
    RecordWhenUp(name, value ? json{{"value", *value}} : json::object());
}

void SandboxCustomAnalytics::AddProgressionEvent(Progression status, std::string_view environment,
                                                 std::string_view stage) {
    RecordWhenUp("progression", {{"status", NameOf(status)}, {"environment", environment}, {"stage", stage}});
}

void SandboxCustomAnalytics::SetUserAttribute(std::string_view name, std::string_view value) {
    // Unlike events, an attribute set before start-up has answered is dropped and not queued, so a
    // caller has to wait for IsInitialized.
    if (IsUp()) Record("user_property", {{"name", name}, {"value", value}});
}

}  // namespace frellow
