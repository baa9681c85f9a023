#include "app/hosts/flow_host.h"

#include "engine/core/run_local.h"
#include "flow/host.h"

namespace frellow {
namespace {

class GameFlowHost final : public FlowHost {
public:
    void AddTestControls(Place, Node&) override {
        // TODO(wire): CheatButton, and a control that opens PopupCheat
    }
};

}  // namespace

void ProvideFlowHost() {
    Provide<FlowHost, GameFlowHost>();
}

}  // namespace frellow
