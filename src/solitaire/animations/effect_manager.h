#pragma once

#include "foundation/records/ace_card_type.h"
#include "solitaire/table_manager.h"

namespace frellow::Solitaire {

/// The table's small effects. They change no count.
class EffectManager final : public TableManager<EffectManager> {
public:
    /// Its warning about an older one has always said this.
    static constexpr std::string_view kTitle = "Game Manager";

    /// Flies a coin from a node of the table to the counter.
    void DoAnimClaimTravelCoin(const Node& from, Vec2 size);

    /// Plays the burst of this set of Aces, if it has one.
    void PlayAceEffect(AceCardType set, Vec3 position);

    /// On a canvas: where the coins fly, and under what.
    Ref<Node> travelCoinTarget;
    Ref<Node> contain;
};

}  // namespace frellow::Solitaire
