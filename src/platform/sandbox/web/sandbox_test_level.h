#pragma once

#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// The sheet from which testers download a level. The service "testLevel", with "Export". It serves its setting
/// "text", or else one of the game's own decks.
class SandboxTestLevel final : public SandboxService {
public:
    SandboxTestLevel();
};

}  // namespace frellow
