#pragma once

#include "platform/device/device.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// A device that touches nothing outside the run. The service "device"; it records "open_url" and "vibrate".
class SandboxDevice : public Device, public SandboxService {
public:
    /// Without a language it speaks English.
    explicit SandboxDevice(std::string language);

    /// A link to the sandbox's own site opens its stand-in page.
    void OpenUrl(std::string_view url) final;

    std::string Clipboard() const override { return clipboard_; }
    void SetClipboard(std::string_view text) override { clipboard_ = text; }
    void Vibrate() final;
    std::string Language() const final { return language_; }
    DeviceIdentity Identity() const override;
    Uptime ReadUptime() const override;

private:
    /// Whether something outside the game took the link.
    virtual bool OpenOutside(std::string_view /*url*/) { return false; }

    std::string language_;
    std::string clipboard_;
};

}  // namespace frellow
