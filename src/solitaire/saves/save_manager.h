#pragma once

#include <optional>
#include <string>

#include "foundation/core/singleton.h"
#include "solitaire/saves/save_data_old.h"

namespace frellow::Solitaire {

/// Keeps the deal in progress in the preferences, so that it survives the game being closed.
class SaveManager final : public Singleton<SaveManager> {
public:
    static void Store(const SaveDataOld& board);
    static void ClearSave();

    /// Two boards a few moves from a win, for testers.
    static std::string NearWillJson();
    static std::string NearWillEmptyStockJson();

    /// The board that was stored when the table was loaded.
    const std::optional<SaveDataOld>& SaveData() const { return _saveData; }

    /// For a board that is not going to be resumed.
    void ForgetLoadedBoard() { _saveData.reset(); }

    int GetLastMoves() const { return _saveData ? _saveData->moves : 0; }
    int GetLastSeconds() const { return _saveData ? _saveData->times : 0; }
    int GetLastScore() const { return _saveData ? _saveData->points : 0; }

    /// Holds every card once, in the pile that it belongs to, whatever is moving or hidden.
    SaveDataOld CreateSaveData() const;
    std::string GenerateSaveJson() const;
    void SaveGame() const { Store(CreateSaveData()); }

    /// For testers: writes the board to a file in the data folder, and restarts the deal from that file.
    void SaveAsFile() const;
    void LoadFileInPersistentDataPath() const;

private:
    void OnCreate() override;

    std::optional<SaveDataOld> _saveData;
};

}  // namespace frellow::Solitaire
