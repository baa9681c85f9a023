#include "platform/sandbox/cloud/sandbox_messaging_plugin.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/run_local.h"
#include "engine/files/resources.h"
#include "platform/sandbox/web/sandbox_site.h"

namespace frellow {
namespace {

HttpResponse ServeMedia(const Url& url, const HttpRequest&) {
    const std::optional<std::string> picture = Resources::TryRead("web" + url.path.substr(url.path.rfind('/')));
    return picture ? HttpResponse::Answered(200, *picture) : HttpResponse::Answered(404);
}

}  // namespace

SandboxMessagingPlugin::SandboxMessagingPlugin(SandboxCloudAnalytics& analytics) : SandboxService("messaging") {
    for (const nlohmann::json& entry : Settings().value("messages", nlohmann::json::array_t())) {
        waiting_.push_back({entry.at("trigger"), entry.at("message").dump(), entry.value("repeats", false)});
    }
    analytics.eventLogged.Connect(*this, &SandboxMessagingPlugin::OnEvent);
    Use<SandboxSite>().AddRoute("/campaigns/", *this, "Media", ServeMedia);
}

void SandboxMessagingPlugin::OnEvent(std::string_view name) {
    const auto message = std::ranges::find(waiting_, name, &Message::trigger);
    if (message == waiting_.end()) return;
    RespondWith("Deliver", [this, json = message->json] {
        if (receiver_) receiver_(json);
    });
    if (!message->repeats) waiting_.erase(message);
}

}  // namespace frellow
