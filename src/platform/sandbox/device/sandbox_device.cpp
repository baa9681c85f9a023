#include "platform/sandbox/device/sandbox_device.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/run_local.h"
#include "platform/sandbox/placeholder.h"
#include "platform/sandbox/web/sandbox_site.h"
#include "platform/sandbox/web/stand_in_page.h"

namespace frellow {

SandboxDevice::SandboxDevice(std::string language)
    : SandboxService("device"), language_(language.empty() ? "en" : std::move(language)) {}

void SandboxDevice::OpenUrl(std::string_view url) {
    Record("open_url", {{"url", url}});
    if (const std::optional<Url> address = Url::Parse(url); address && address->host == SandboxSite::kHost) {
        ShowStandInPage(*address, Use<SandboxSite>().PageAt(*address));
    } else if (!OpenOutside(url)) {
        Placeholder::Notify(fmt::format("A phone would now open {}", Abridged(url)));
    }
}

void SandboxDevice::Vibrate() {
    Record("vibrate");
}

DeviceIdentity SandboxDevice::Identity() const {
    return {.model = "Sandbox device", .platform = "Sandbox", .operatingSystem = "none"};
}

Uptime SandboxDevice::ReadUptime() const {
    return {.milliseconds = std::llround(Time::RealNow() * 1000)};
}

}  // namespace frellow
