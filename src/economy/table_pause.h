#pragma once

#include "solitaire/game/game_manager.h"

namespace frellow {

/// Pauses or resumes the deal, when there is a card table.
inline void SetTablePaused(bool paused) {
    if (const auto game = Solitaire::GameManager::Instance()) game->SetPaused(paused);
}

}  // namespace frellow
