#pragma once

#include <optional>
#include <string_view>

#include "engine/physics/collider.h"
#include "solitaire/cards/card_order_tracker.h"
#include "solitaire/cards/card_tpl.h"
#include "solitaire/cards/move.h"

namespace frellow::Solitaire {

inline constexpr char kSnapTag[] = "Snap";

/// One of the thirteen piles. It knows which cards it takes, lays its own out at the end of every frame, and as a
/// column turns up a card that has been uncovered.
class SnapManager final : public Component {
public:
    explicit SnapManager(Sections section) : belongingSection(section) {}

    Sections Section() const { return belongingSection; }
    bool BelongsTo(Sections section) const { return belongingSection == section; }

    /// The cards that lie in it, hidden ones included. The list is live: copy it before moving any.
    const CardSet& AttachedCards() const { return m_attachedCards; }
    int GetCardCount() const { return static_cast<int>(m_attachedCards.size()); }
    bool HasCard() const { return !m_attachedCards.empty(); }
    Card* GetTopCard() const { return HasCard() ? m_attachedCards.back().Get() : nullptr; }
    int GetFaceDownCardCount() const;

    /// This card and those on it; empty when it does not lie here.
    CardSet GetCardSet(const Card& startingCard) const;

    /// The cards that belong to it, including those that are lifted or still on their way.
    const CardSet& Members() const { return members_; }
    int IndexOf(const Card& member) const;

    /// How many cards it held when it was last laid out.
    int LaidOutCount() const { return laidOutCount_; }

    /// Whether it takes a set of which this is the bottom card.
    bool IsValidMove(const Card& card) const;
    bool IsValidNextTableauCard(const Card& next) const;
    bool IsValidNextFoundationCard(const Card& next) const;

    /// Where the card at `index` rests when the pile holds `count`. Cards yet to come count as face up.
    Vec3 PlaceOf(int index, int count) const;

    /// While a card is leaving, arriving or turning, a column does not turn up its top card.
    void SetWaiting(bool isWaiting) { m_waiting = isWaiting; }

    /// How many cards a draw takes in this level: 1 or 3.
    static int FlipCardAmount();

    Controller::CardOrderTracker& CardOrderTracker() { return _cardOrderTracker; }
    void SaveInitialCardTrackOrder() { _cardOrderTracker.SaveInitialOrder(m_attachedCards); }

    void LogStateForReplenish(std::string_view context) const;

private:
    friend class Card;

    void Build() override;
    void OnLateFrame() override;

    void Admit(Card& card, std::optional<int> index);
    void Release(const Card& card);
    void Refresh();

    void UpdatePosition();
    void TurnCards();
    void TurnUp(Card& card);
    float FanOffset(int index, int count) const;

    Sections belongingSection;
    CardSet members_;
    CardSet m_attachedCards;
    int laidOutCount_ = 0;
    Ref<Collider> m_snapCollider;
    bool m_waiting = false;
    int m_flipAmount = 1;
    Controller::CardOrderTracker _cardOrderTracker;
};

}  // namespace frellow::Solitaire
