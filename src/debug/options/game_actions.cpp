/*
 * Carries out the panel's game actions on the live game. The near-win, time and move actions ask
 * DealtTable first and do nothing without a table; those that change level go through LevelJumps
 * and the level or game controller. A fetched test deck arrives later, in UseTestLevel, which
 * restarts the level with it.
 */
#include "debug/options/game_actions.h"

#include "debug/cheats/level_jumps.h"
#include "debug/host.h"
#include "economy/no_ads/no_ads_controller.h"
#include "economy/shop/iap_controller.h"
#include "engine/files/prefs.h"
#include "flow/hud/game_play_canvas.h"
#include "flow/levels/game_controller.h"
#include "flow/levels/level_controller.h"
#include "flow/levels/level_manager.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/save/save_controller.h"
#include "platform/account_settings.h"
#include "platform/analytics/cloud_analytics.h"
#include "platform/cloud/cloud_platform.h"
#include "platform/http/http.h"
#include "services/ads/ad_helper.h"
#include "services/ads/app_lovin_manager.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/settings/stats_manager.h"
#include "ui/popups/popup_loading.h"
#include "ui/popups/top_canvas.h"

namespace frellow::GameActions {
namespace {

using Solitaire::GameManager;

constexpr int kSecondsLeft = 10;
constexpr int kLives = 9999;
constexpr int kGold = 2000;
constexpr int kBoosters = 3;

/// A table that the player has left for the home screen is still there, but put away.
GameManager* DealtTable() {
    GameManager* table = GameManager::Instance();
    return table && table->IsRunning() && table->IsInit() ? table : nullptr;
}

// The deck reader itself is the test: a runtime_error from it means no deck, and other exceptions
// pass through.
bool IsDeck(std::string_view text) {
    try {
        LevelManager::ReadDeck(text);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void UseTestLevel(const std::string& address, const HttpResponse& response) {
    TopCanvas& popups = *TopCanvas::Instance();
    // Checked before LevelManager's test deck is touched, so a failed fetch leaves the earlier one
    // as it was.
    if (!response.IsSuccess() || !Strings::IsBlank(response.error) || !IsDeck(response.body)) {
        Log::Error("Couldn't finish opening request! {}", address);
        popups.ShowToast("Fetch failed!");
        return popups.popupLoading().Hide();
    }
    Log::Error("Download complete, url {}", address);
    popups.ShowToast("Fetch Success!");
    popups.popupLoading().Hide();

    LevelManager& decks = *LevelManager::Instance();
    decks.useTestLevelJson = true;
    decks.testLevelJson = response.body;
    LevelJumps::LeaveHome();
    GameController::Instance()->OnRestart(true);
}

}  // namespace

void LoadNearWin() {
    if (GameManager* table = DealtTable()) table->LoadNearWinGameState();
}

void LoadNearWin2() {
    if (GameManager* table = DealtTable()) table->LoadNearWinEmptyStockGameState();
}

// Leaves 10 seconds on the clock. With a limit of 300 and a reading of 120 it adds 170, which
// makes 290; a later call at 295 adds -5 and goes back to 290.
void TimeOut() {
    GameManager* table = DealtTable();
    const int limit = table ? table->Goal().goal.params.timeLimit : 0;
    if (limit <= 0) return;
    // The watch's reading includes what an earlier call has added.
    table->m_stopWatch.timeCheat += limit - table->m_stopWatch.GetSeconds() - kSecondsLeft;
}

void MoveOut() {
    GameManager* table = DealtTable();
    if (!table) return;
    Solitaire::StatsManager& stats = *Solitaire::StatsManager::Instance();
    // Leaves one move: at a limit of 50 with 12 made, 37 are added, which makes 49. With a limit
    // of 0, or with one move or fewer left, the result is below 1 and nothing is added.
    const int moves = table->Goal().goal.params.moveLimit - 1 - stats.CurrentMoves();
    if (moves >= 1) stats.AddMove(moves);
}

void GoToLevel(int level) {
    LevelJumps::SetLevel(level);
    // In test mode the scene is loaded directly, and the steps below, which drop the board and
    // store the save, are passed over.
    if (GameConfigController::isTestMode()) return LevelJumps::LoadLevelScene(level);
    LevelJumps::DiscardBoard();
    SaveController::Instance()->Save();
    LevelController::Instance()->LoadCurrentScene();
    LevelJumps::LeaveHome();
}

void SkipLevel() {
    LevelJumps::LeaveHome();
    LevelJumps::DiscardBoard();
    GameController::Instance()->OnWin(false);
    GameController::Instance()->LoadNextLevel();
}

void FetchNewTestLevelJson() {
    const std::string address = AccountSettings::Get("debug.testLevelUrl");
    TopCanvas& popups = *TopCanvas::Instance();
    popups.popupLoading().Show();
    // The answer may come after this function has returned, so the address is copied into the
    // callback. The loading popup stays up until UseTestLevel hides it, on success or failure.
    Use<Http>().Send({.url = address}).Then(popups, [address](const Task<HttpResponse>& request) {
        UseTestLevel(address, request.Result());
    });
}

void AddStamina() {
    PlayerSave().classicModeStaminaInfo.Set(kLives);
    LevelJumps::RestartLevel();
}

void AddGold() {
    SaveController::Instance()->AddItem(ItemType::Gold, kGold);
}

void AddBooster() {
    using enum ItemType;
    for (const ItemType booster : {Undo_Booster, Shuffle_Booster, Hint_Booster, Restart_Booster}) {
        SaveController::Instance()->AddItem(booster, kBoosters);
    }
}

void ReAddAds() {
    PPrefWrapper::SetInt(NoAdsController::kSaveNoAdsKey, 0);
    // The purchase is undone both in the stored flag and in the save's list of packs before ads
    // are switched on again.
    std::erase(PlayerSave().purchasedPackId, IAPController::noads_id);
    AppLovinManager::EnableForceAds();
    AdHelper::ShowBanner();
    // There may be no level screen to lay out; if there is one, it is updated after the banner has
    // been asked for.
    if (const auto levelScreen = GamePlayCanvas::Instance()) levelScreen->UpdateBottomPosition();
}

void ForceCanActiveMistplay() {
    Prefs::SetInt("incentuser", 1);
    GameConfigController::Instance()->mistplay_enable = 1;
}

Task<> LogFid(const Object&) {
    co_await Use<CloudPlatform>().CheckAndFixDependencies();
    const std::string id = co_await Use<CloudAnalytics>().GetAppInstanceId();
    Log::Info("Analytics App Instance ID: {}", id);
}

// The order matters: the table is asked to save while it still exists, the save is stored, and the
// nodes are destroyed before StartAgain, which expects none left.
void RestartGame() {
    if (GameManager* table = DealtTable()) table->CheckAndSave();
    SaveController::Instance()->Save();
    AppLovinManager::HideBannerAd();
    Scenes::DestroyAll();
    Use<DebugHost>().StartAgain();
}

}  // namespace frellow::GameActions
