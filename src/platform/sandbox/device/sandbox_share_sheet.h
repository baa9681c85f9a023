#pragma once

#include "platform/device/share_sheet.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// Shares by saving into the data folder's "shared" and telling the player where. The service "share": told to fail,
/// "Open" keeps the sheet from opening and "Share" is a player who backs out.
class SandboxShareSheet final : public ShareSheet, public SandboxService {
public:
    SandboxShareSheet() : SandboxService("share") {}

    Task<bool> Share(SharedContent content) override;

private:
    Task<bool> Save(SharedContent content);
};

}  // namespace frellow
