/*
 * Ties a restart or a win to the ads, analytics, saves and statistics around it, and leaves the
 * loading itself to LevelController. It keeps no state of its own: the level comes from
 * LevelController or FBUtils on each call.
 */
#include "flow/levels/game_controller.h"

#include "flow/fail/popup_warning_exit.h"
#include "flow/home/popup_main_menu.h"
#include "flow/levels/level_controller.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/fb_utils.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/analytics_manager.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/saves/save_manager.h"
#include "solitaire/settings/stats_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

int GameController::currentLevel() const {
    return LevelController::Instance()->currentLevel;
}

void GameController::ShowInterstitial(int level, bool /*isWin*/, Action callback) const {
    if (level >= GameConfigController::Instance()->levelAllowInterstitial) {
        AdHelper::ShowInterstitial(std::move(callback));
    } else if (callback) {
        callback();
    }
}

void GameController::Restart() const {
    TopCanvas::Instance()->popupWarningExit().Show();
}

// The interstitial gets no callback, so nothing here waits for it. LevelController::Restart only
// schedules the load, so the old table is still up for a moment, and blockSave is raised on it
// once the save has been cleared.
void GameController::OnRestart(bool showInterstitial) const {
    if (showInterstitial) ShowInterstitial(currentLevel(), false);
    if (const auto stats = Solitaire::StatsManager::Instance()) stats->OnLose();
    Solitaire::SaveManager::ClearSave();
    if (const auto game = Solitaire::GameManager::Instance()) game->blockSave = true;

    LevelController& levels = *LevelController::Instance();
    levels.Restart();
    // The delayed load has not yet picked a deck, so currentMapAfterLoad still names the lost one.
    AnalyticsManager::LogLevelFail(levels.currentLevel, levels.gameMode, 0, levels.currentMapAfterLoad);
    TopCanvas::Instance()->popupPopupMainMenu().IncreaseOfferCounter();
}

void GameController::OnWin(bool showInters, Action callback) const {
    LevelController& levels = *LevelController::Instance();
    AnalyticsManager::LogLevelComplete(levels.currentLevel, levels.gameMode);
    if (showInters) {
        ShowInterstitial(FBUtils::GetClassicLevel(), true, std::move(callback));
    } else if (callback) {
        callback();
    }
    levels.PrepareNextLevel();
}

// StartLevel takes the highest level from the save, so the step forward comes from
// PrepareNextLevel in OnWin.
void GameController::LoadNextLevel() const {
    LevelController::Instance()->StartLevel();
}

}  // namespace frellow
