/*
 * Deals shuffled decks onto the move finder's board and plays them until every column card is face
 * up or the step limit is passed. The shuffled order is copied before dealing, because dealing
 * uses up the list; that copy and the step count are what a won deal saves. A step is a finder
 * move, a draw or a renewal of the stock, and the columns are tried before the talon, the talon
 * before the stock.
 */
#include "solitaire/authoring/level_generator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/core/json_archive.h"
#include "solitaire/game/game_manager.h"

namespace frellow::Solitaire {
namespace {

// `from` must hold a card, as its top is read without a check. The card is copied over before the
// cut removes it.
void TurnTopCardOnto(SnapData& from, SnapData& to, CardState state) {
    to.Add({*from.Top(), state});
    from.cards.Truncate(from.Count() - 1);
}

/// Named after the present second; further decks of that second get a number as well.
Files::Path FreeFileIn(const Files::Path& folder) {
    // Three decks in second 500 become 500.json, 500_2.json and 500_3.json. Only files on disk
    // count, so a deck must be written before the next name is sought.
    const std::int64_t second = Time::UnixMilliseconds() / 1000;
    Files::Path file = folder / fmt::format("{}.json", second);
    for (int number = 2; exists(file); ++number) file = folder / fmt::format("{}_{}.json", second, number);
    return file;
}

}  // namespace

LevelGenerator::LevelGenerator(const Files::Path& resourceFolder, RandomSource random)
    : folder_(resourceFolder / "Save/Levels"), random_(random) {}

void LevelGenerator::StartCreateLevel() {
    for (levelCreated = 0; levelCreated < createLevelEachTime; ++levelCreated) Restart();
    Log::Error("COMPLETE CREATE {} LEVEL", levelCreated);
}

void LevelGenerator::Restart() {
    moveCount = 0;
    finder_ = {};
    SpawnStack();
    AutoMove();
}

void LevelGenerator::SpawnStack() {
    SpawnNewGame(FullDeck());
}

void LevelGenerator::SpawnNewGame(std::vector<CardTpl> cards) {
    GameManager::Shuffle(cards, random_);
    deck = cards;
    SpawnTableauCards(cards);
    SpawnStockCards(cards);
}

/// Takes the cards that it deals out of the list.
void LevelGenerator::SpawnTableauCards(std::vector<CardTpl>& cards) {
    auto next = cards.begin();
    for (int faceDown = 0; SnapData & column : finder_.board.tableaus) {
        while (column.Count() < faceDown) column.Add({*next++, CardState::FACE_DOWN});
        column.Add({*next++, CardState::FACE_UP});
        ++faceDown;
    }
    cards.erase(cards.begin(), next);
}

void LevelGenerator::SpawnStockCards(const std::vector<CardTpl>& cards) {
    for (const CardTpl card : cards) finder_.board.stock.Add({card, CardState::FACE_DOWN});
}

void LevelGenerator::AutoMove() {
    do {
        if (!MoveFromColumns() && !MoveFromTalon()) TouchStock();
        // With a limit of 1000, a win on step 1000 is saved, but step 1001 gives up before looking
        // for one. The limit also ends deals that are stuck with stock and talon empty.
        if (++moveCount > maximumMoveCount) return Log::Error("OUT OF MOVE");
    } while (!IsWin());

    SaveCurrentDeck();
    Log::Error("FINISH WITH {} MOVES", moveCount);
}

bool LevelGenerator::MoveFromColumns() {
    for (SnapData& column : finder_.board.tableaus) {
        for (int index = 0; index < column.Count(); ++index) {
            if (finder_.FindMove(column, index)) return true;
        }
    }
    return false;
}

bool LevelGenerator::MoveFromTalon() {
    SnapData& talon = finder_.board.talon;
    return talon.Count() > 0 && finder_.FindMove(talon, talon.Count() - 1);
}

void LevelGenerator::TouchStock() {
    GameData& board = finder_.board;
    board.stock.Count() > 0 ? TurnTopCardOnto(board.stock, board.talon, CardState::FACE_UP) : RenewStockFromTalon();
}

// Cards drawn as A, B, C go back as C, B, A, so A is on top and the drawing order repeats.
void LevelGenerator::RenewStockFromTalon() {
    GameData& board = finder_.board;
    while (board.talon.Count() > 0) TurnTopCardOnto(board.talon, board.stock, CardState::FACE_DOWN);
}

// Empty columns pass, and cards left in the stock or talon do not count.
bool LevelGenerator::IsWin() const {
    return std::ranges::all_of(finder_.board.tableaus, [](const SnapData& column) {
        return std::ranges::all_of(column.cards, &CardData::IsFaceUp);
    });
}

void LevelGenerator::SaveCurrentDeck() {
    // A folder that cannot be made shows when the file is written.
    std::error_code ignored;
    create_directories(folder_, ignored);

    const Files::Path file = FreeFileIn(folder_);
    Files::Replace(file, JsonArchive::Write(LevelDataOld{deck, moveCount}));
    savedFiles_.push_back(file);
    Log::Error("SAVE FILE {} SUCCESS", file.filename().string());
}

}  // namespace frellow::Solitaire
