/*
 * Ends the auto-win state first and then passes the win on to the settings manager, within the
 * same call.
 */
#include "solitaire/animations/win_animation_manager.h"

#include "solitaire/game/game_manager.h"
#include "solitaire/settings/settings_manager.h"

namespace frellow::Solitaire {

void WinAnimationManager::StartAnimation() {
    // TODO(wire): the celebrations
    GameManager::Instance()->SetDoingAutoWin(false);
    SettingsManager::Instance()->OnWin();
}

}  // namespace frellow::Solitaire
