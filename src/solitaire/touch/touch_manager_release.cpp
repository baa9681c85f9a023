/*
 * Decides what a lifted touch does. Release splits taps from drops by the distance from the start
 * point: a tap draws, recycles, sends the card to a pile or is refused, and a drop looks for a
 * pile around the finger. Draw, Send and Drop call HandOver before they move anything, so the
 * PutBack that follows in HandleTouchUp finds an empty hand. The other paths leave the cards in
 * hand and count on that PutBack.
 */
#include "foundation/save/save_controller.h"
#include "platform/device/device.h"
#include "solitaire/cards/card.h"
#include "solitaire/cards/utils.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/looks/grandel_manager.h"
#include "solitaire/settings/settings_manager.h"
#include "solitaire/touch/touch_manager.h"

// Whatever is still in hand when one of these returns goes back to its pile.

namespace frellow::Solitaire {
namespace {

constexpr double kDoubleTapSeconds = 0.5;

/// Half the size of the box in which a drop looks for a pile.
constexpr Vec3 _collisionVector{80, 150, 1000};

// Serves the log lines only. The pile's node must have a parent.
const std::string& SectionTag(const SnapManager& pile) {
    return pile.GetNode().Parent()->Tag();
}

}  // namespace

void TouchManager::Release(Vec2 worldPoint, bool recordMove) {
    const bool isClick = IsClick(worldPoint);
    const float distance = Length(worldPoint - m_startPos);
    DebugLog("Stopped dragging at: {}, {}", worldPoint.x, worldPoint.y);
    DebugLog("Starting point was: {}, {}", m_startPos.x, m_startPos.y);
    Log::Info("[REPL] UP isClick={} sqrDist={:.1f} tag='{}'", isClick, distance * distance,
              m_currentObject->GetNode().Tag());

    if (isClick) {
        // With no cards in hand the touched object is a slot, because HandleTouchDown takes a
        // collider without a card only if SlotOf finds its pile.
        IsHoldingCards() ? TapCard(*m_draggedCards.front(), recordMove) : TapSlot(*Utils::SlotOf(*m_currentObject));
        return;
    }

    // A drop back onto the cards' own pile is no move.
    const bool canDrop = IsHoldingCards() && !m_originSnapManager->BelongsTo(Sections::STOCK);
    // FindDropPile reads the front card of the hand, so it must not run with an empty one.
    SnapManager* pile = canDrop ? FindDropPile(worldPoint) : nullptr;
    if (pile && pile != m_originSnapManager) {
        Drop(*pile);
    } else {
        DebugLog("Invalid Move.");
    }
}

void TouchManager::TapSlot(const SnapManager& pile) {
    Log::Info("[REPL] UP snap branch parent.parent.tag='{}'", SectionTag(pile));
    // Only the empty slot of the stock reacts. While the stock has cards, drawing goes through
    // TapCard.
    if (!pile.BelongsTo(Sections::STOCK) || pile.HasCard()) return;
    Log::Info("[REPL] UP -> calling ReplinishStock()");
    GameManager::Instance()->ReplinishStock(MoveTypes::NORMAL);
}

void TouchManager::TapCard(Card& card, bool recordMove) {
    GameManager& game = *GameManager::Instance();
    const double now = Time::SinceSceneLoad();
    // The same card tapped at 3.0 s and 3.3 s moves once. The ignored tap is stored too, so
    // another at 3.7 s is also ignored, while one at 3.9 s counts.
    const bool isDoubleTap = _lastUpCard == &card && now - m_timeSinceLastClick < kDoubleTapSeconds;
    // A drag that ends back near its start arrives here as a tap. It still holds the input lock,
    // so it moves nothing and the cards go back.
    const bool mayMove = !isDoubleTap && !game.IsBlocked();
    // Returns before the tap is stored, so quick taps on the stock each draw.
    if (mayMove && m_originSnapManager->BelongsTo(Sections::STOCK)) return Draw();

    _lastUpCard = card;
    m_timeSinceLastClick = now;
    if (!mayMove) return;

    // The size of the hand goes along, so that the search knows whether one card or a run has to
    // fit.
    SnapManager* destination = game.GetNextAvailableMove(&card, static_cast<int>(m_draggedCards.size()));
    DebugLog("Next Move: {}", destination ? destination->GetNode().Name() : "none");
    destination ? Send(card, *destination, recordMove) : Refuse();
}

void TouchManager::Draw() {
    GameManager& game = *GameManager::Instance();
    const CardSet& stock = game.StockSnapManager().AttachedCards();
    // With 2 cards left and a flip amount of 3, count is 2. It is at least 1 here, since the
    // tapped card is in the stock, and drawn.back() depends on that.
    const int count = std::min(SnapManager::FlipCardAmount(), game.StockSnapManager().GetCardCount());
    // A copy of the last cards of the stock, taken before the move changes the pile.
    const CardSet drawn(stock.end() - count, stock.end());
    HandOver();

    drawn.back()->MoveTo(game.TalonSnapManager(), drawn, MoveTypes::NORMAL,
                         Owned(game, [&game] { game.OnMoveCard(false); }));
    if (count == 1) return;
    for (Card* card : drawn) {
        card->ScaleUp();
        card->ScaleDown();
    }
    GrandelManager::Instance()->Show(*drawn.back(), true);
}

void TouchManager::Send(Card& card, SnapManager& destination, bool recordMove) {
    GameManager& game = *GameManager::Instance();
    // Emptying the hand also turns the colliders back on and ends the origin pile's waiting before
    // the cards set off.
    const CardSet cards = HandOver();
    card.MoveTo(destination, cards, recordMove ? MoveTypes::NORMAL : MoveTypes::AUTO,
                Owned(game, [&game] { game.OnMoveCard(true); }));
    for (Card* flying : cards) flying->ScaleDown();
}

void TouchManager::Refuse() {
    if (PlayerSave().settingData.isVibrateOn) Use<Device>().Vibrate();
    SettingsManager::Instance()->PlayClickSound();
    // The cards stay in hand, and PutBack sends them home right after this.
    for (Card* card : m_draggedCards) card->RunWrongMoveAnimation();
}

SnapManager* TouchManager::FindDropPile(Vec2 worldPoint) const {
    // The box is centred on the finger, not on the card, and reaches 80 to each side and 150 up
    // and down. The first collider that settles the matter wins, so the order of the overlaps
    // counts.
    for (const Collider* collider : Physics::OverlapBox({worldPoint, 0}, _collisionVector)) {
        DebugLog("Would collide with object: {}", collider->GetNode().Name());

        // An empty pile has the last word; a card that refuses lets the search go on.
        if (SnapManager* empty = Utils::SlotOf(*collider)) {
            const bool isProhibited = empty->BelongsTo(Sections::STOCK) || empty->BelongsTo(Sections::TALON);
            if (isProhibited) DebugLog("Can't manually drop card in {}", SectionTag(*empty));
            DebugLog("Placing card(s) in: {}", SectionTag(*empty));
            return Takes(*empty) ? empty : nullptr;
        }

        const Card* card = collider->GetNode().Get<Card>();
        if (card == m_draggedCards.front()) {
            DebugLog("Collided object is self, skipping...");
        } else if (card && !card->IsStackable()) {
            DebugLog("Card is not stackable, skipping...{}", card->ToString());
        } else if (card && Takes(*card->Pile())) {
            // This can be the pile that the cards came from, which Release then treats as no move.
            return card->Pile();
        }
    }
    return nullptr;
}

bool TouchManager::Takes(const SnapManager& pile) const {
    // Has to be tested here, since IsValidMove is given only the front card and not the size of
    // the run.
    if (pile.BelongsTo(Sections::FOUNDATIONS) && m_draggedCards.size() > 1) {
        DebugLog("Cannot move more than one card at once to a foundation.");
        return false;
    }
    return pile.IsValidMove(*m_draggedCards.front());
}

void TouchManager::Drop(SnapManager& pile) {
    GameManager& game = *GameManager::Instance();
    const Move move = Move::Of(HandOver(), pile);
    // Asks about the pile as it was before the drop, so it has to come before the loop that adds
    // the cards.
    if (pile.HasCard()) {
        game.OnMoveCard(true);
    } else if (pile.BelongsTo(Sections::FOUNDATIONS)) {
        game.PlayAceCardParticle(pile.GetNode().Position());
    }

    for (Card* card : move.m_cards) {
        card->SetParent(&pile);
        card->ScaleDown();
    }
    game.AddMove(move, MoveTypes::NORMAL);
    SettingsManager::Instance()->PlayCardSetSound();
}

}  // namespace frellow::Solitaire
