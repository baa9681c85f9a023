#include "app/hosts/debug_host.h"

#include "app/assembly.h"
#include "debug/host.h"
#include "engine/core/run_local.h"

namespace frellow {
namespace {

/// Lets the testers' tools start the game again.
class GameDebugHost final : public DebugHost {
public:
    void StartAgain() override { StartIn(kFirstScene); }
};

}  // namespace

void ProvideDebugHost() {
    Provide<DebugHost, GameDebugHost>();
}

}  // namespace frellow
