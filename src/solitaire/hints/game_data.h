#pragma once

#include <array>
#include <optional>
#include <stdexcept>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "solitaire/cards/card_tpl.h"
#include "solitaire/table_geometry.h"

// A copy of the board, on which moves can be tried. It holds nothing on the heap, so a search allocates nothing.

namespace frellow::Solitaire {

class SnapManager;

/// A list that lives wholly inside its owner.
template <class T, int Capacity>
class FixedList {
public:
    int Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }

    void Add(const T& item) { items_.at(count_++) = item; }
    void Truncate(int count) { count_ = std::min(count, count_); }

    T& operator[](int index) { return items_[index]; }
    const T& operator[](int index) const { return items_[index]; }
    const T& Last() const { return items_[count_ - 1]; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + count_; }

private:
    std::array<T, Capacity> items_{};
    int count_ = 0;
};

/// One card of the copy.
struct CardData : CardTpl {
    bool IsFaceUp() const { return m_state == CardState::FACE_UP; }
    bool IsFaceDown() const { return !IsFaceUp(); }
    bool IsOpen() const { return m_isOpen; }

    void Open() {
        m_state = CardState::FACE_UP;
        m_isOpen = true;
    }

    CardState m_state = CardState::FACE_DOWN;

    /// A move has left it on top of its pile.
    bool m_isOpen = false;
};

/// Which pile of the copy one is.
struct SnapIdentity {
    Sections belongingSection = Sections::TABLEAU;

    /// The live pile that it mirrors; absent in the generator.
    Ref<SnapManager> realSnapManager;
};

/// One pile of the copy.
struct SnapData : SnapIdentity {
    int Count() const { return cards.Count(); }
    void Add(const CardData& card) { cards.Add(card); }
    std::optional<CardData> Top() const { return cards.IsEmpty() ? std::nullopt : std::optional(cards[Count() - 1]); }

    /// Bottom first.
    FixedList<CardData, kDeckSize> cards;

    /// Of several piles that take a card, the one whose anchor is nearest gets it.
    Vec3 anchor{};
};

/// The whole copy; a new one has empty piles, anchored where the table has them.
struct GameData {
    GameData();

    std::array<SnapData, kColumnCount> tableaus;
    std::array<SnapData, kFoundationCount> foudations;
    SnapData talon;
    SnapData stock;
};

/// One move made on the copy.
struct MoveData {
    /// The cards on it go with it.
    CardData movingCard;

    /// The card that the move uncovers, and the one that it covers.
    std::optional<CardData> nearCard;
    std::optional<CardData> nextCard;
    SnapIdentity currentSnapData;
    SnapIdentity nextSnapData;
};

inline constexpr int kLongestChain = 20;
using MoveChain = FixedList<MoveData, kLongestChain>;

/// What the moves on a copy have achieved.
struct HintSessionData {
    bool HasProgress() const {
        return hasOpenATableauCard || hasMoveToFoundation || hasMoveFromTalon || hasCreateEmpty;
    }

    bool hasOpenATableauCard = false;
    bool hasMoveToFoundation = false;
    bool hasMoveFromTalon = false;
    bool hasCreateEmpty = false;
};

}  // namespace frellow::Solitaire
