#include "platform/sandbox/device/desktop_device.h"

#include <ctime>
#include <fstream>
#include <memory>

#include <SDL.h>
#include <sys/utsname.h>

#include "platform/http/url.h"

namespace frellow {
namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

std::string PreferredLanguage() {
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return {};
    return locales->country ? fmt::format("{}-{}", locales->language, locales->country) : locales->language;
}

std::string ReadBootId() {
    std::string id;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

}  // namespace

DesktopDevice::DesktopDevice(std::string language)
    : SandboxDevice(language.empty() ? PreferredLanguage() : std::move(language)), bootId_(ReadBootId()) {}

std::string DesktopDevice::Clipboard() const {
    const SdlMemory<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

DeviceIdentity DesktopDevice::Identity() const {
    utsname system{};
    uname(&system);
    return {.model = fmt::format("Desktop ({})", system.machine),
            .platform = SDL_GetPlatform(),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release)};
}

Uptime DesktopDevice::ReadUptime() const {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return {bootId_, std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000};
}

bool DesktopDevice::OpenOutside(std::string_view url) {
    // Links come from campaigns and remote values, and the desktop would as readily open a local file or program.
    const bool isWebOrMail = Url::Parse(url) || url.starts_with("mailto:");
    return isWebOrMail && SDL_OpenURL(std::string(url).c_str()) == 0;
}

}  // namespace frellow
