#pragma once

#include "solitaire/table_manager.h"

namespace frellow::Solitaire {

/// Celebrates a win with the cards, and then hands over to the win popup.
class WinAnimationManager final : public TableManager<WinAnimationManager> {
public:
    void StartAnimation();

    bool isPlaying = false;

    /// The level screen, which makes way for the celebration.
    Ref<Node> mainCanvas;
};

}  // namespace frellow::Solitaire
