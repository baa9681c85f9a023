#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "solitaire/cards/move.h"
#include "solitaire/table_manager.h"

namespace frellow::Solitaire {

/// Turns the first touch into taps and drags. A tap sends a card to the best pile, draws from the stock or recycles
/// the talon; a drag drops cards on the nearest pile that takes them. Points are screen pixels.
class TouchManager final : public TableManager<TouchManager> {
public:
    /// A touch over an element with this tag still reaches the table.
    static constexpr char PullCardCanvas_Tag[] = "PullCardCanvas";

    /// The squared world distance within which a touch is a tap.
    static constexpr float CLICK_PROXIMITY_THRESHOLD = 3500;

    void HandleTouchDown(Vec2 position);
    void HandleTouchDrag(Vec2 position);

    /// Without `recordMove` a tap's move is not counted as the player's.
    void HandleTouchUp(Vec2 position, bool recordMove);

    /// Taps a card on the table's own behalf, unless the player has a card in hand or something else is moving.
    void SynthesizeTap(const Card& card);

    bool IsHoldingCards() const { return !m_draggedCards.empty(); }
    bool DraggingIsAllowed() const;
    static bool IsMouseOverUI();

    /// A touch that began on the table is still down.
    bool isTouching = false;

    /// On game time.
    double lastTouchTime = 0;

private:
    void OnFrame() override;
    void OnDisable() override;

    void CheckToAvoidStuck(bool isFingerDown);
    bool IsClick(Vec2 worldPoint) const;
    bool MayBegin() const;
    void PickUp(Card& card);

    void Release(Vec2 worldPoint, bool recordMove);
    void TapSlot(const SnapManager& pile);
    void TapCard(Card& card, bool recordMove);
    void Draw();
    void Send(Card& card, SnapManager& destination, bool recordMove);
    void Refuse();
    SnapManager* FindDropPile(Vec2 worldPoint) const;
    bool Takes(const SnapManager& pile) const;
    void Drop(SnapManager& pile);

    /// Lets go of the cards in hand, which go back to their pile.
    void PutBack();

    /// Lets go of the cards in hand, which the caller is about to move.
    CardSet HandOver();

    /// What the touch came down on: a card that can be played, or a pile's empty slot.
    Ref<Collider> m_currentObject;
    Vec2 m_startPos{};

    /// The touched card and those on it.
    CardSet m_draggedCards;
    Ref<SnapManager> m_originSnapManager;
    bool m_dragged = false;
    bool m_isDoingAnimation = false;

    Ref<Card> _lastUpCard;
    double m_timeSinceLastClick = -1;

    /// When the input lock was taken, while it is held.
    std::optional<double> _lastBlockTime;
};

}  // namespace frellow::Solitaire
