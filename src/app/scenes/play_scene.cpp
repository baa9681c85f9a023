#include "app/scenes/play_scene.h"

#include "flow/hud/game_play_canvas.h"
#include "flow/levels/level_controller.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/fb_utils.h"
#include "foundation/save/save_controller.h"
#include "services/corvane_services.h"

namespace frellow {
namespace {

/// For a run that begins at the table: the least of the start-up that a level needs.
void SkipLoading(LevelController& levels) {
    levels.CountTotalLevel(false);
    GameConfigController::Instance()->InitLevelIndex();
    CorvaneServices::SetAdConfig(false, false, false, false);
    CorvaneServices::Initialize();
    SoundController::Instance()->Initialize();
    SaveController::Instance()->CheckAddFreeBooster();
    levels.currentLevel = FBUtils::GetClassicLevel();
    levels.SelectDeck();
}

}  // namespace

void BuildPlayScene() {
    if (LevelController& levels = *LevelController::Instance(); levels.levelMaps.empty()) SkipLoading(levels);
    GamePlayCanvas::AddTo(Solitaire::BuildTable());
}

}  // namespace frellow
