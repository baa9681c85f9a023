/*
 * Flies one card or a set to a pile, with the leading card holding the flight for them all.
 * Starting a flight lifts the cards and at once makes the destination their home, so pile
 * membership changes before anything is seen to move. The leader's frame update then places the
 * whole set along a curve, and landing lays the cards down, frees the input lock and calls back
 * last.
 */
#include <cmath>

#include "solitaire/cards/card.h"
#include "solitaire/cards/snap_manager.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/settings/settings_manager.h"
#include "solitaire/table_geometry.h"

namespace frellow::Solitaire {
namespace {

constexpr float kGhostFlightSeconds = 0.4f;

}  // namespace

void Card::MoveTo(SnapManager& snap, CardSet cardSet, MoveTypes moveType, Action callBack, std::optional<int> index) {
    GameManager& game = *GameManager::Instance();
    if (cardSet.empty()) cardSet.emplace_back(this);
    game.SetBlocked(true);

    // Ghost flights and other move types, though they fly the same way, do not enter the game's
    // record.
    const bool isRecorded = !IsFakeCard() && (moveType == MoveTypes::NORMAL || moveType == MoveTypes::AUTO);
    const std::optional<Move> move = isRecorded ? std::optional(Move::Of(cardSet, snap)) : std::nullopt;
    // Worked out before the loop, which changes `home_` to the destination.
    const bool isDrawOfSeveral =
        cardSet.size() > 1 && home_ && home_->BelongsTo(Sections::STOCK) && snap.BelongsTo(Sections::TALON);

    flight_ = Flight{.source = home_, .destination = snap, .type = moveType, ._onMoveComplete = std::move(callBack)};
    travelCoin->SetActive(hasTravelCoin && snap.BelongsTo(Sections::TABLEAU));
    if (home_) home_->SetWaiting(true);

    const int count = static_cast<int>(cardSet.size());
    // Both numbers are taken before any card is admitted. Three cards joining a pile of five get
    // places 5, 6 and 7 of 8; with `index` 2 they get 2, 3 and 4 of 8.
    const int firstPlace = index.value_or(snap.GetCardCount());
    const int finalCount = snap.GetCardCount() + count;
    for (int j = 0; j < count; ++j) {
        Card& card = *cardSet[j];
        const Vec3 start = card.GetNode().Position();
        flight_->paths.push_back({card, start, snap.PlaceOf(firstPlace + j, finalCount)});

        // Lifting comes while the old pile is still home, so that pile closes up; only then does
        // the destination become home.
        card.SetParent(nullptr);
        if (!card.IsFakeCard()) card.SetHome(snap, firstPlace + j);
        // A set does not turn up in flight as a lone card does, so a draw of several turns its
        // cards here.
        if (isDrawOfSeveral) card.Flip(true);
        card.GetNode().SetPosition({start.x, start.y, -(Z_OFFSET_DRAGGING + static_cast<float>(j))});
    }

    // Must come before the first frame of the flight, which may add a flip event to the last move.
    if (move) game.AddMove(*move, moveType);
    for (Card* card : cardSet) card->SetTranslating(true);
}

CardState Card::LandingState() const {
    // Only the leader of a flight can answer face up: the cards that follow it hold no flight of
    // their own.
    const bool turnsUp = flight_ && flight_->paths.size() == 1 && flight_->type == MoveTypes::NORMAL;
    return turnsUp ? CardState::FACE_UP : currentState;
}

void Card::SetTranslating(bool isTranslating) {
    // Only a change is reported, so setting the same value twice does not tell the game twice.
    if (std::exchange(m_translating, isTranslating) == isTranslating) return;
    GameManager::Instance()->SetDoingAnim(isTranslating);
}

void Card::OnFrame() {
    if (flight_) HandleTranslation();
}

const Curve& Card::GetCurrentMoveAnimCurve() const {
    static const Curve moveCurve({{.time = 0, .value = 0, .outTangent = 2}, {.time = 1, .value = 1}});
    static const Curve moveWinCurve;
    static const Curve hintCurve = Curve::EaseInOut();
    if (IsFakeCard()) return hintCurve;
    return GameManager::Instance()->IsDoingAutoWin() ? moveWinCurve : moveCurve;
}

void Card::HandleTranslation() {
    GameManager& game = *GameManager::Instance();
    Flight& flight = *flight_;
    // Read before the time advances, so the cards are drawn once at their exact target before
    // landing. A ghost's 0.4 seconds at 0.1 a frame show 0, 0.25, 0.5, 0.75 and 1, and it lands on
    // the fifth frame.
    const bool hasArrived = flight.m_totalTime >= 1;
    const bool isAlone = flight.paths.size() == 1;
    const float travelled = Clamp01(GetCurrentMoveAnimCurve().Evaluate(flight.m_totalTime));

    // The cards clear every pile for the whole way, and keep the order in which they will lie.
    const float lift = m_flipping ? kFlipLift : Z_OFFSET_DRAGGING;
    for (const Path& path : flight.paths) {
        const Vec2 place = Lerp(Vec2(path.start), Vec2(path.target), travelled);
        path.card->GetNode().SetPosition({place, -(lift + std::abs(path.target.z))});
        if (!isAlone) Log::Info("[Card] Time-1: {}, Translating: {}", flight.m_totalTime, !hasArrived);
    }
    Log::Info("[Card] Time: {}, Translating: {}", flight.m_totalTime, !hasArrived);

    // True for one frame only, since the flip changes the state at once.
    if (IsFaceDown() && LandingState() == CardState::FACE_UP) {
        CheckTravelCoinAndFlip();
        game.AddEventToLastMove(Event::Flip(*this, *flight.destination));
    }

    flight.m_totalTime += Time::Delta() / (IsFakeCard() ? kGhostFlightSeconds : game.GetCardTranslationSpeed());
    // Has to stay last: landing empties `flight_`, and `flight` refers into it.
    if (hasArrived) Land();
}

void Card::Land() {
    GameManager& game = *GameManager::Instance();
    // Taken out first, so that the callback can start a new flight on this card without it being
    // wiped afterwards.
    const Flight flight = *std::exchange(flight_, std::nullopt);
    SnapManager& destination = *flight.destination;
    SettingsManager::Instance()->PlayCardSetSound();

    // A ghost hovers where it has arrived, and the hint keeps the lock.
    if (!IsFakeCard()) {
        if (Value() == kAce && destination.BelongsTo(Sections::FOUNDATIONS)) {
            game.PlayAceCardParticle(destination.GetNode().Position());
        }
        for (const Path& path : flight.paths) {
            // A lone card that is still turning is laid down by the end of its flip.
            if (flight.paths.size() > 1 || !m_flipping) path.card->SetParent(&destination);
            path.card->collider->SetEnabled(true);
        }
        if (flight.paths.size() > 1) ScaleDown();
        destination.SetWaiting(false);
        flight.source->SetWaiting(false);
        game.SetBlocked(false);
    }

    for (const Path& path : flight.paths) path.card->SetTranslating(false);
    // Called once the flags and the lock are released, so it may move cards again. A lone card
    // still turning is not yet in its pile at this point.
    if (flight._onMoveComplete) flight._onMoveComplete();
}

}  // namespace frellow::Solitaire
