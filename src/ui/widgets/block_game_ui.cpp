/*
 * Repeats the hold on the table every frame and releases it on disable.
 */
#include "ui/widgets/block_game_ui.h"

#include "engine/core/run_local.h"
#include "ui/host.h"

namespace frellow {

void BlockGameUI::Hold(bool held) const {
    if (blockGame) Use<UiHost>().SetTableBlocked(held);
    if (pauseGame) Use<UiHost>().SetTablePaused(held);
}

}  // namespace frellow
