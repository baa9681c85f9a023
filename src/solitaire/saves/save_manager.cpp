/*
 * Describes the table as a board, writes it to the preferences as JSON, and reads it back once,
 * when the manager is created. The loaded board is separate from the stored text: storing or
 * clearing touches only the preferences, so the last moves, time and score remain those of the
 * loaded board until it is forgotten. The testers' file goes through the same preference key.
 */
#include "solitaire/saves/save_manager.h"

#include "engine/files/files.h"
#include "engine/files/prefs.h"
#include "engine/files/resources.h"
#include "foundation/core/game_constant.h"
#include "foundation/core/json_archive.h"
#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/game/score_manager.h"
#include "solitaire/settings/stats_manager.h"

namespace frellow::Solitaire {
namespace {

Files::Path TestLevelPath() {
    return Files::DataFolder() / "test_Level.txt";
}

std::vector<std::vector<CardSaveData>> Describe(const Piles& piles) {
    std::vector<std::vector<CardSaveData>> saved;
    for (const SnapManager* pile : piles) {
        saved.emplace_back();
        for (const Card* card : pile->Members()) {
            if (!card) continue;
            // A card that turns up on its way is kept as it will land, its coin spent.
            const CardState state = card->LandingState();
            // A face-down card that will land face up is stored face up and without its coin; one
            // that is not turning keeps its coin.
            saved.back().push_back({card->GetCardValue(), state, card->HasTravelCoin() && state == card->State()});
        }
    }
    return saved;
}

}  // namespace

void SaveManager::OnCreate() {
    // With nothing stored, the default is the JSON text for no value, which Parse answers with no
    // board.
    _saveData = SaveDataOld::Parse(Prefs::GetString(GameConstant::SAVE_DATA, "null"));
    Singleton::OnCreate();
}

void SaveManager::Store(const SaveDataOld& board) {
    Prefs::SetString(GameConstant::SAVE_DATA, JsonArchive::Write(board));
}

void SaveManager::ClearSave() {
    Prefs::DeleteKey(GameConstant::SAVE_DATA);
}

std::string SaveManager::NearWillJson() {
    return Resources::Read("Save/NearWill.json");
}

std::string SaveManager::NearWillEmptyStockJson() {
    return Resources::Read("Save/NearWillEmptyStock.json");
}

SaveDataOld SaveManager::CreateSaveData() const {
    GameManager& game = *GameManager::Instance();
    SaveDataOld board{.tableauCards = Describe(game.GetTableauSnapManagers()),
                      .foundationCards = Describe(game.GetFoundationSnapManagers()),
                      .moves = StatsManager::Instance()->CurrentMoves(),
                      .times = game.GetCurrentTime(true),
                      .points = ScoreManager::Instance()->CurrentScore(),
                      .goalLevelData = game.Goal()};

    // This is a copy, so adding the talon to it leaves the real stock pile alone.
    CardSet stocks = game.StockSnapManager().Members();
    const CardSet& talon = game.TalonSnapManager().Members();
    // Reversing the talon has the effect of turning it over: a stock of A, B and a talon of C, D,
    // bottom first, give A, B, D, C. C, the first of the talon to be drawn, is on top again.
    stocks.insert(stocks.end(), talon.rbegin(), talon.rend());
    for (const Card* card : stocks) {
        if (card) board.stocks.push_back(card->GetCardValue());
    }
    return board;
}

std::string SaveManager::GenerateSaveJson() const {
    return JsonArchive::Write(CreateSaveData());
}

void SaveManager::SaveAsFile() const {
    Files::Replace(TestLevelPath(), GenerateSaveJson());
}

void SaveManager::LoadFileInPersistentDataPath() const {
    const std::optional<std::string> json = Files::Read(TestLevelPath());
    // Without a file, the stored board and the running deal stay as they are.
    if (!json) {
        Log::Error("There is no board at {}.", TestLevelPath().string());
        return;
    }
    // The text goes in unchecked, as Parse judges it on loading. It has to be stored before the
    // reset, and the reset has to be the one that keeps the stored board.
    Prefs::SetString(GameConstant::SAVE_DATA, *json);
    GameManager::Instance()->ResetWithOutDeleteSave();
}

}  // namespace frellow::Solitaire
