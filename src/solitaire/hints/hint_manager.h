#pragma once

#include "engine/async/routine.h"
#include "foundation/core/singleton.h"
#include "solitaire/hints/game_data.h"

namespace frellow::Solitaire {

/// The hint booster: shows the first move of a short chain with ghosts of its cards.
class HintManager final : public Singleton<HintManager> {
public:
    /// The first move of a chain, unless the chain is too long to be of help.
    static std::optional<MoveData> HintFrom(const MoveChain& chain);

    /// Whether the player has a useful move.
    bool IsHintAvailable() const;

    /// False when the table is busy, and when there is no hint, which the notice then says.
    bool Hint();

    bool isHinting = false;

private:
    Routine Replay(MoveData move);
};

}  // namespace frellow::Solitaire
