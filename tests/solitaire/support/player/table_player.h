#pragma once

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/signal.h"
#include "tests/solitaire/support/player/planner.h"

namespace frellow::Solitaire {

class Card;

/// Plays the deal on the table through real taps and drags alone, without boosters. It looks at the table, hidden
/// cards included, and changes nothing but by pushing input:
///
///     EXPECT_TRUE(TablePlayer([this] { Frames(); }).Win());
class TablePlayer {
public:
    /// `stepFrame` advances the game by one frame. Where popups come up during play, it is also the place to close
    /// them: the player waits while the card that it wants is covered.
    explicit TablePlayer(Action stepFrame) : stepFrame_(std::move(stepFrame)) {}

    /// Waits for the deal, plans, and plays until the table says that it has won, which is before the celebration.
    /// It fails, with the reason, as soon as the table does anything that the plan did not foresee.
    testing::AssertionResult Win();

    /// Makes one move and waits for the table to come to rest. False when it could not get at the card.
    bool Play(const PlannedMove& move);

    /// The plan that Win followed.
    const Plan& LastPlan() const { return plan_; }

    /// Drags even where a tap would do, as far as the table answers both alike.
    bool prefersDrags = false;

private:
    bool WaitUntil(const std::function<bool()>& condition);
    bool WaitForRest();
    bool WaitToReach(Vec2 point);

    bool MoveCard(const PlannedMove& move);
    bool AutoComplete();
    bool Tap(Vec2 point);
    bool Drag(Vec2 from, Vec2 to);

    Action stepFrame_;
    Plan plan_;
    std::optional<CardTpl> lastTapped_;
};

}  // namespace frellow::Solitaire
