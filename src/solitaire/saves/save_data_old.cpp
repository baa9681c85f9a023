/*
 * Turns a stored text into a board, and names the fields under which a board is stored. Parse
 * checks the piles and counters first and looks at the goal only on a board that has passed.
 * Malformed JSON and a failed check both end as no board, so callers have one case to handle.
 */
#include "solitaire/saves/save_data_old.h"

#include <algorithm>

#include "foundation/core/json_archive.h"
#include "solitaire/table_geometry.h"

namespace frellow::Solitaire {
namespace {

bool IsValidCard(const CardSaveData& card) {
    // A state that was read from a text may be some other value, so the two that are accepted are
    // named.
    return card.cardValue.IsValid() && (card.cardState == CardState::FACE_UP || card.cardState == CardState::FACE_DOWN);
}

// The number of piles has to match exactly, but an empty pile passes, since all_of holds where
// there is nothing to test. A column that has been played empty is thus valid.
bool AreValidPiles(const std::vector<std::vector<CardSaveData>>& piles, std::size_t count) {
    return piles.size() == count &&
           std::ranges::all_of(piles, [](const auto& pile) { return std::ranges::all_of(pile, IsValidCard); });
}

bool IsValidBoard(const SaveDataOld& board) {
    return AreValidPiles(board.tableauCards, kColumnCount) && AreValidPiles(board.foundationCards, kFoundationCount) &&
           std::ranges::all_of(board.stocks, &CardTpl::IsValid) && board.moves >= 0 && board.times >= 0;
}

}  // namespace

std::optional<SaveDataOld> SaveDataOld::Parse(std::string_view json) {
    try {
        std::optional<SaveDataOld> board = ParseJson<SaveDataOld>(json);
        if (!board || !IsValidBoard(*board)) return std::nullopt;
        // A goal that gives way leaves a board of plain Klondike, which is resumed only on a level of that goal.
        if (GoalLevelData* saved = board->goalLevelData ? &*board->goalLevelData : nullptr) {
            MakePlayable(saved->goal, saved->levelId, "goalLevelData");
        }
        return board;
    } catch (const JsonError&) {
        // The same as having no board.
    }
    return std::nullopt;
}

// The names are the stored form: under a changed name, a value in a board saved earlier is no
// longer found.
void Transfer(JsonArchive& json, CardSaveData& card) {
    json.Field("cardValue", card.cardValue);
    json.Field("cardState", card.cardState);
    json.Field("hasTravelCoin", card.hasTravelCoin);
}

void Transfer(JsonArchive& json, SaveDataOld& board) {
    json.Field("tableauCards", board.tableauCards);
    json.Field("foundationCards", board.foundationCards);
    json.Field("stocks", board.stocks);
    json.Field("moves", board.moves);
    json.Field("times", board.times);
    json.Field("points", board.points);
    json.Field("travelCoin", board.travelCoin);
    json.Field("goalLevelData", board.goalLevelData);
}

}  // namespace frellow::Solitaire
