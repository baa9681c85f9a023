/*
 * Tries single moves on a private board and carries out the first that is legal. FindMove prefers
 * a foundation, then asks NearestColumnFor for a column, and both ways end in MoveCard, which
 * shifts the cards and opens the one beneath. The session flags record what a move achieved, and
 * they pile up over the finder's life, as do the marks on moved cards. A new search therefore
 * needs a new finder.
 */
#include "solitaire/hints/move_finder.h"

namespace frellow::Solitaire {
namespace {

// Thirteen places to a suit: the King of suit 1 gets 1 * 13 + 13 - 1 = 25.
std::size_t DeckIndex(CardTpl card) {
    return static_cast<int>(card.suit) * kKing + card.value - kAce;
}

}  // namespace

GameData::GameData() {
    for (int index = 0; index < kColumnCount; ++index) tableaus[index].anchor = ColumnPosition(index);
    for (int index = 0; index < kFoundationCount; ++index) {
        foudations[index].belongingSection = Sections::FOUNDATIONS;
        foudations[index].anchor = FoundationPosition(index);
    }
    talon.belongingSection = Sections::TALON;
    talon.anchor = FLIP_1_CARD;
    stock.belongingSection = Sections::STOCK;
    stock.anchor = kStockPosition;
}

bool MoveFinder::IsValidFoundationMove(const SnapData& pile, const CardData& card) {
    const std::optional<CardData> top = pile.Top();
    return top ? BuildsUp(*top, card) : card.value == kAce;
}

bool MoveFinder::IsValidMove(const SnapData& destination, const SnapData& source, int index) {
    if (&destination == &source) return false;
    const CardData& card = source.cards[index];
    if (const std::optional<CardData> top = destination.Top()) return top->IsFaceUp() && BuildsDown(*top, card);
    // A King at the bottom of a column would only swap one empty column for another. The talon is
    // exempt because its copy may hold a single card, which then has index 0.
    return card.value == kKing && (index > 0 || source.belongingSection == Sections::TALON);
}

std::optional<MoveData> MoveFinder::FindMove(SnapData& source, int index) {
    const CardData card = source.cards[index];
    if (card.IsFaceDown()) return std::nullopt;

    for (SnapData& foundation : board.foudations) {
        // Only a pile's last card may go to a foundation, as the cards on it would otherwise go
        // along.
        if (index != source.Count() - 1 || card == keptOffFoundations || !IsValidFoundationMove(foundation, card)) {
            continue;
        }
        currentHintSessionData.hasMoveToFoundation = true;
        MoveData move = MoveCard(source, index, foundation);
        move.nearCard.reset();
        return move;
    }

    // The mark bars columns only; a card that has moved can still go to a foundation.
    SnapData* column = movedCard[DeckIndex(card)] ? nullptr : NearestColumnFor(source, index);
    if (!column) return std::nullopt;
    if (source.belongingSection == Sections::TALON) {
        currentHintSessionData.hasMoveFromTalon = true;
    } else if (index == 0 && column->Count() > 0) {
        currentHintSessionData.hasCreateEmpty = true;
    }
    return MoveCard(source, index, *column);
}

SnapData* MoveFinder::NearestColumnFor(const SnapData& source, int index) {
    const auto distance = [&source](const SnapData& pile) { return Length(pile.anchor - source.anchor); };
    SnapData* nearest = nullptr;
    for (SnapData& column : board.tableaus) {
        // On equal distance the earlier column stays, so the order of the columns matters.
        if (IsValidMove(column, source, index) && (!nearest || distance(column) < distance(*nearest)))
            nearest = &column;
    }
    return nearest;
}

MoveData MoveFinder::MoveCard(SnapData& source, int index, SnapData& destination) {
    // Filled before the loop, since afterwards the destination's top would be a card just moved.
    MoveData move{.movingCard = source.cards[index],
                  .nextCard = destination.Top(),
                  .currentSnapData = source,
                  .nextSnapData = destination};
    movedCard.set(DeckIndex(move.movingCard));
    // With five cards and index 3, cards 3 and 4 go over in order, three stay, and card 2 is
    // opened.
    for (int moving = index; moving < source.Count(); ++moving) destination.Add(source.cards[moving]);
    source.cards.Truncate(index);

    if (index > 0) {
        CardData& uncovered = source.cards[index - 1];
        // Must be asked before Open, which would hide that the card was face down.
        if (source.belongingSection == Sections::TABLEAU && uncovered.IsFaceDown()) {
            currentHintSessionData.hasOpenATableauCard = true;
        }
        uncovered.Open();
        move.nearCard = uncovered;
    }
    return move;
}

}  // namespace frellow::Solitaire
