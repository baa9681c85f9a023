/*
 * Plans a win from the layout on the table, then carries it out move by move through pushed
 * pointer input. A DealModel is advanced beside the table and the two hashes are compared after
 * each move, so a difference is reported at the move that brought it about. Taps and drags on the
 * table wait until it is at rest and nothing covers the starting point, and a move is finished
 * only after a further quiet spell. The waits loop over stepFrame_, which is what lets the game go
 * on.
 */
#include "tests/solitaire/support/player/table_player.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/inspect.h"
#include "engine/ui/pointer.h"
#include "foundation/config/game_config_controller.h"
#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"

namespace frellow::Solitaire {
namespace {

using Kind = PlannedMove::Kind;

// Real seconds that one wait may last, not the whole game: each WaitUntil starts its own count.
constexpr double kPatienceSeconds = 30;
constexpr int kDragFrames = 4;

/// A little longer than the table waits before it draws after a recycle, and before it sends a card home.
constexpr double kQuietSeconds = 0.15;
constexpr double kQuietWithAutoFoundationSeconds = 0.7;

/// The middle of the strip that a card shows when others lie on it.
constexpr Vec3 kGrip{0, (kCardSize.y - FOUNDATION_Y_OFFSET) / 2, 0};

GameManager& Game() {
    return *GameManager::Instance();
}

Vec2 OnScreen(Vec3 place) {
    return Game().mainCamera->WorldToScreen(place);
}

Vec2 TopOf(const SnapManager& pile) {
    return OnScreen((pile.HasCard() ? pile.GetTopCard()->GetNode() : pile.GetNode()).Position());
}

// The face must be on the table, as the search result is dereferenced unchecked.
Card& Find(CardTpl face) {
    const CardSet cards = Game().AllCards();
    return **std::ranges::find(cards, face, [](const Card* card) { return card->GetCardValue(); });
}

// For a foundation the table's own rule decides; a column is matched by its top card. With 8s and
// 8c both open, a 7h planned onto 8s suits only the column of the 8s. Any empty column suits a
// move to an empty one.
bool Suits(const PlannedMove& move, const SnapManager& pile) {
    if (move.kind == Kind::ToFoundation) {
        return pile.BelongsTo(Sections::FOUNDATIONS) && pile.IsValidMove(Find(move.card));
    }
    if (!pile.BelongsTo(Sections::TABLEAU)) return false;
    return pile.HasCard() ? pile.GetTopCard()->GetCardValue() == move.onto : move.kind == Kind::ToEmptyColumn;
}

bool HasAutoFoundation() {
    return GameConfigController::Instance()->enable_auto_pull == 1;
}

std::string Describe(const PlannedMove& move) {
    return move.kind == Kind::Draw ? "a draw" : move.card.ToString();
}

}  // namespace

testing::AssertionResult TablePlayer::Win() {
    using testing::AssertionFailure;

    // Game() dereferences the instance, so it must exist before WaitForRest may run.
    const bool isDealt = WaitUntil([] { return GameManager::Instance() && Game().IsInit(); });
    if (!isDealt || !WaitForRest()) return AssertionFailure() << "no deal came to rest on the table";
    DealModel expected = DealModel::OfTable();
    const std::optional<Plan> plan = FindPlan(expected);
    if (!plan) return AssertionFailure() << "found no way to win";

    plan_ = *plan;
    for (int number = 1; const PlannedMove& move : plan_) {
        const std::string where = fmt::format("move {} of {}, {}: ", number++, plan_.size(), Describe(move));
        const bool isPlayed = Play(move);
        expected.Play(move);
        // A win is checked first because the wait ends on it before the table rests, when the hash
        // need not match. A loss ends the wait just as successfully, so it needs a check of its
        // own.
        if (Game().HasWon()) break;
        if (Game().HasFailed()) return AssertionFailure() << where << "the level was lost";
        if (!isPlayed) return AssertionFailure() << where << "the card was covered, or the table never came to rest";
        if (DealModel::OfTable().Hash() != expected.Hash()) {
            return AssertionFailure() << where << "the table is not as the plan foresaw";
        }
    }
    if (Game().HasWon() || AutoComplete()) return testing::AssertionSuccess();
    return AssertionFailure() << "the plan was played to its end without a win";
}

bool TablePlayer::Play(const PlannedMove& move) {
    // With no card in the stock, TopOf gives the place of the pile itself, so the same tap also
    // asks for a recycle.
    const bool isMade = move.kind == Kind::Draw ? Tap(TopOf(Game().StockSnapManager())) : MoveCard(move);
    return isMade && WaitForRest();
}

bool TablePlayer::MoveCard(const PlannedMove& move) {
    const Card& card = Find(move.card);
    const Vec2 grip = OnScreen(card.GetNode().Position() + kGrip);
    const Piles piles = Game().AllPiles();
    const auto destination = std::ranges::find_if(piles, [&](const SnapManager* pile) { return Suits(move, *pile); });
    if (destination == piles.end()) return false;

    // After a drop on an empty pile the table looks for no card to send home, as it does after a tap.
    const bool mustTap = HasAutoFoundation() && !(*destination)->HasCard();

    // A second tap on one card may be taken for a double tap, which moves nothing.
    const bool wouldDrag = prefersDrags || lastTapped_ == move.card;
    const int count = static_cast<int>(card.Pile()->GetCardSet(card).size());
    // A tap goes where the table chooses, so it serves only if that choice suits the plan. If 2h
    // is planned onto 3s while a foundation would take it, the foundation does not suit the move
    // and the card is dragged. mustTap overrules the wish to drag, but not a wrong destination.
    const SnapManager* byTap = Game().GetNextAvailableMove(&card, count);
    if (!byTap || !Suits(move, *byTap) || (wouldDrag && !mustTap)) return Drag(grip, TopOf(**destination));
    // Drags and draws leave this as it is, so the card goes on being dragged until another one is
    // tapped.
    lastTapped_ = move.card;
    return Tap(grip);
}

bool TablePlayer::AutoComplete() {
    std::optional<Vec2> button;
    // Ends on the win or the button, whichever comes first. If neither comes, the second wait
    // still runs, so failure takes two full spells of patience.
    WaitUntil([&button] { return Game().HasWon() || (button = Inspect::FindButton("AutoWin")); });
    if (button) {
        Input::PushDown(*button);
        Input::PushUp(*button);
    }
    return WaitUntil([] { return Game().HasWon(); });
}

bool TablePlayer::Tap(Vec2 point) {
    if (!WaitToReach(point)) return false;
    Input::PushDown(point);
    stepFrame_();
    Input::PushUp(point);
    stepFrame_();
    return true;
}

bool TablePlayer::Drag(Vec2 from, Vec2 to) {
    // Only the start has to be uncovered; the release may fall anywhere.
    if (!WaitToReach(from)) return false;
    Input::PushDown(from);
    stepFrame_();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Four equal steps: from x 100 to 300 the pointer visits 150, 200, 250 and 300. The cast
        // prevents an integer division, which would give 0 until the last step.
        Input::PushMove(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        stepFrame_();
    }
    Input::PushUp(to);
    stepFrame_();
    return true;
}

bool TablePlayer::WaitUntil(const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so one that already holds costs none.
    for (const double start = Time::RealNow(); !condition(); stepFrame_()) {
        if (Time::RealNow() - start > kPatienceSeconds) return false;
    }
    return true;
}

/// Also ends when the level does.
bool TablePlayer::WaitForRest() {
    const double quietSeconds = HasAutoFoundation() ? kQuietWithAutoFoundationSeconds : kQuietSeconds;
    // Unrest moves this forward, so the quiet must be unbroken. With 0.7 seconds asked for, rest
    // from 2.0 on ends the wait just after 2.7, but a stir at 2.5 puts that off until after 3.2.
    double busyUntil = Time::Now();
    return WaitUntil([&] {
        if (!Game().IsAtRest()) busyUntil = Time::Now();
        return Game().HasWon() || Game().HasFailed() || Time::Now() - busyUntil > quietSeconds;
    });
}

bool TablePlayer::WaitToReach(Vec2 point) {
    return WaitUntil([point] { return !Pointer::TopmostAt(point) && !Game().IsPaused() && Game().IsAtRest(); });
}

}  // namespace frellow::Solitaire
