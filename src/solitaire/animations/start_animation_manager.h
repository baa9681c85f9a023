#pragma once

#include "engine/async/routine.h"
#include "engine/core/signal.h"
#include "solitaire/table_manager.h"

namespace frellow::Solitaire {

class Card;

/// Shows a new deal being dealt: the cards, which already lie in their piles, are hidden, and pictures of them fly
/// out of a dummy stock row by row.
class StartAnimationManager final : public TableManager<StartAnimationManager> {
public:
    static constexpr bool kTakesOverQuietly = true;

    /// `callback` runs once the last card has left, a moment before the table is ready.
    void StartAnimation(Action callback);

private:
    void Build() override;
    void OnDisable() override;

    Routine Deal(Action callback);
    void Launch(Card& card);

    Ref<Node> fakeStock;
    bool isDealing_ = false;
};

}  // namespace frellow::Solitaire
