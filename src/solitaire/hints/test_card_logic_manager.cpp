/*
 * Copies the table into plain data and searches it for the shortest chain that makes progress.
 * Search plays up to one greedy game for each column, each with a fresh MoveFinder and another
 * column in front, and Step supplies the moves one by one. HasWayOn falls back on trying each
 * foundation's top card on the columns and searching again from there.
 */
#include "solitaire/hints/test_card_logic_manager.h"

#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/hints/move_finder.h"

namespace frellow::Solitaire {
namespace {

/// Copies the top `count` cards.
void Copy(SnapManager& pile, SnapData& copy, int count = kDeckSize) {
    copy.realSnapManager = pile;
    const CardSet& cards = pile.AttachedCards();
    // A pile of three with a count of 1 starts at index 2; a count above the pile's size starts at
    // 0.
    for (int index = std::max(pile.GetCardCount() - count, 0); index < pile.GetCardCount(); ++index) {
        copy.Add({cards[index]->GetCardValue(), cards[index]->State()});
    }
}

/// Brings one column to the front, so that its moves are tried first. The anchors stay where they are.
void PutFirst(GameData& board, int column) {
    // Moving by neighbours keeps the others in order: for column 2, 0 1 2 becomes 0 2 1 and then 2
    // 0 1. The second swap undoes the first one's exchange of anchors.
    for (; column > 0; --column) {
        std::swap(board.tableaus[column], board.tableaus[column - 1]);
        std::swap(board.tableaus[column].anchor, board.tableaus[column - 1].anchor);
    }
}

/// The talon's card first, then each column from its top card down.
std::optional<MoveData> Step(MoveFinder& finder) {
    if (SnapData& talon = finder.board.talon; talon.Count() > 0) {
        if (auto move = finder.FindMove(talon, talon.Count() - 1)) return move;
    }
    for (SnapData& column : finder.board.tableaus) {
        for (int index = column.Count() - 1; index >= 0; --index) {
            if (auto move = finder.FindMove(column, index)) return move;
        }
    }
    return std::nullopt;
}

}  // namespace

GameData TestCardLogicManager::CopyTable() {
    const GameManager& game = *GameManager::Instance();
    GameData board;
    for (int index = 0; index < kFoundationCount; ++index) {
        Copy(*game.GetFoundationSnapManagers().at(index), board.foudations[index]);
    }
    for (int index = 0; index < kColumnCount; ++index) {
        Copy(*game.GetTableauSnapManagers().at(index), board.tableaus[index]);
    }
    Copy(game.TalonSnapManager(), board.talon, 1);
    return board;
}

MoveChain TestCardLogicManager::Search(const GameData& board, std::optional<CardTpl> keptDown) {
    MoveChain best;
    // A chain of one move cannot be beaten, so the remaining passes are skipped.
    for (int pass = 0; pass < kColumnCount && best.Count() != 1; ++pass) {
        MoveFinder finder;
        finder.board = board;
        finder.keptOffFoundations = keptDown;
        PutFirst(finder.board, pass);

        MoveChain chain;
        // FindMove sets the flags as it moves, so the chain ends with the very move that made
        // progress.
        while (chain.Count() < kLongestChain && !finder.currentHintSessionData.HasProgress()) {
            const std::optional<MoveData> move = Step(finder);
            if (!move) break;
            chain.Add(*move);
        }

        // Where there is no first move, no other order of the columns finds one.
        if (chain.IsEmpty()) break;
        const bool isShorter = best.IsEmpty() || chain.Count() < best.Count();
        // A chain that ran dry or hit the length limit without progress is dropped. On equal
        // length the earlier pass wins.
        if (finder.currentHintSessionData.HasProgress() && isShorter) best = chain;
    }
    return best;
}

bool TestCardLogicManager::HasWayOn(const GameData& board) {
    if (!Search(board).IsEmpty()) return true;
    for (int from = 0; from < kFoundationCount; ++from) {
        const SnapData& foundation = board.foudations[from];
        if (foundation.Count() == 0) continue;
        const CardData card = foundation.cards.Last();
        for (int to = 0; to < kColumnCount; ++to) {
            if (!MoveFinder::IsValidMove(board.tableaus[to], foundation, foundation.Count() - 1)) continue;
            // Each trial gets its own copy, so one attempt leaves no trace in the next.
            GameData next = board;
            next.foudations[from].cards.Truncate(foundation.Count() - 1);
            next.tableaus[to].Add(card);
            // Without the card as `keptDown`, the search could put it straight back and count that
            // as progress.
            if (!Search(next, card).IsEmpty()) return true;
        }
    }
    return false;
}

}  // namespace frellow::Solitaire
