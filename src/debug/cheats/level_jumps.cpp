#include "debug/cheats/level_jumps.h"

#include "engine/core/log.h"
#include "flow/home/popup_main_menu.h"
#include "flow/levels/level_controller.h"
#include "foundation/core/fb_utils.h"
#include "foundation/save/save_controller.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/saves/save_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow::LevelJumps {

void SetLevel(int level) {
    PlayerSave().levelSaveData.highestLevel = level;
    LevelController::Instance()->currentLevel = level;
}

void LoadLevelScene(int level) {
    const std::string scene = fmt::format("Level {0}", level);
    if (!Scenes::Load(scene)) TopCanvas::Instance()->ShowToast(fmt::format("There is no scene \"{}\".", scene));
}

void DiscardBoard() {
    Solitaire::SaveManager::ClearSave();
    if (const auto table = Solitaire::GameManager::Instance()) table->blockSave = true;
}

void LeaveHome() {
    PopupMainMenu& home = TopCanvas::Instance()->popupPopupMainMenu();
    if (!home.IsShown()) return;
    LevelController::Instance()->currentLevel = FBUtils::GetClassicLevel();
    home.Hide();
}

void RestartLevel() {
    LeaveHome();
    LevelController::Instance()->Restart();
}

}  // namespace frellow::LevelJumps
