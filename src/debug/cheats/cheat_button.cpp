#include "debug/cheats/cheat_button.h"

#include "debug/overlay/debug_overlay.h"
#include "engine/ui/button.h"
#include "foundation/config/game_config_controller.h"

namespace frellow {
namespace {

constexpr int kTapsInTestBuilds = 3;
constexpr float kTapWindowSeconds = 2;

}  // namespace

void CheatButton::OnCreate() {
    if (GameConfigController::isTestAPK()) numToActive = kTapsInTestBuilds;
    GetNode().GetOrAdd<Button>().clicked.Connect(*this, &CheatButton::OnTap);
}

void CheatButton::OnTap() {
    if (GameConfigController::Instance()->Cheat_button != 1) return;
    if (++count == numToActive) DebugOverlay::ShowPanel();
    AfterRealTime(kTapWindowSeconds, [this] { count = 0; });
}

}  // namespace frellow
