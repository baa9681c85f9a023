#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/async/routine.h"
#include "solitaire/cards/move.h"
#include "solitaire/table_manager.h"

namespace frellow::Solitaire {

/// The shuffle booster: deals the values of the face-down, stock and talon cards anew among those cards, which stay
/// where they are, behind an animation of a deck being shuffled.
class ShuffleCardManager final : public TableManager<ShuffleCardManager> {
public:
    /// False when the stock and the talon are both empty, or a shuffle is under way.
    bool DoShuffle();

    void OnShuffleButtonClick();
    void OnConfirmCancel();

    /// From the tap until the stock's new order has been recorded.
    bool isShuffling = false;

    /// Asks before shuffling; set by the table's scene.
    Ref<Node> askShufflePopup;

private:
    void Build() override;

    Routine Run();
    static void DoShuffleLogic(const CardSet& cards);
    Routine Animate(CardSet cards);

    Ref<Node> fakeCardHolder;
    Ref<Animator> fakeShuffleAnimation;
};

}  // namespace frellow::Solitaire
