/*
 * Reuses the node's button or adds one, and looks the link up at each click, not when the node is
 * created.
 */
#include "services/notices/more_game_button.h"

#include "engine/core/run_local.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "platform/account_settings.h"
#include "platform/device/device.h"

namespace frellow {

void MoreGameButton::OnCreate() {
    GetNode().GetOrAdd<Button>().clicked.Connect(
        *this, [] { Use<Device>().OpenUrl(AccountSettings::Get("links.moreGames")); });
}

}  // namespace frellow
