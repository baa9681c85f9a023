#pragma once

#include "platform/sandbox/device/sandbox_device.h"

namespace frellow {

/// The computer on which the game's window is open, with its browser, clipboard, language and uptime.
class DesktopDevice final : public SandboxDevice {
public:
    /// Without a language it speaks the desktop's.
    explicit DesktopDevice(std::string language);

    std::string Clipboard() const override;
    void SetClipboard(std::string_view text) override;
    DeviceIdentity Identity() const override;
    Uptime ReadUptime() const override;

private:
    bool OpenOutside(std::string_view url) override;

    std::string bootId_;
};

}  // namespace frellow
