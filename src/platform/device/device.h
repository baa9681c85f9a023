#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace frellow {

/// What a device says about itself, in words for people.
struct DeviceIdentity {
    std::string model;
    std::string platform;
    std::string operatingSystem;
};

/// A reading of the one clock that the player cannot set. It goes on while the device sleeps.
struct Uptime {
    /// Readings with the same id may be compared. Empty when they hold only for this run.
    std::string bootId;
    std::int64_t milliseconds = 0;
};

/// The phone or computer that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// Hands a link to the browser or to another app, which may send the game to the background.
    virtual void OpenUrl(std::string_view url) = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;

    /// One short pulse.
    virtual void Vibrate() = 0;

    /// The system's language as a code such as "en" or "pt-BR".
    virtual std::string Language() const = 0;
    virtual DeviceIdentity Identity() const = 0;
    virtual Uptime ReadUptime() const = 0;
};

}  // namespace frellow
