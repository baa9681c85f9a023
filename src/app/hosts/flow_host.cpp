#include "app/hosts/flow_host.h"

#include "debug/debug_scene.h"
#include "engine/core/run_local.h"
#include "flow/host.h"

namespace frellow {
namespace {

/// Gives the screens the testers' hidden controls.
class GameFlowHost final : public FlowHost {
public:
    void AddTestControls(Place place, Node& parent) override { frellow::AddTestControls(place, parent); }
};

}  // namespace

void ProvideFlowHost() {
    Provide<FlowHost, GameFlowHost>();
}

}  // namespace frellow
