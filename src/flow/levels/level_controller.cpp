/*
 * Keeps the level files in memory, maps a level to one of them and brings up the card table for
 * it. CountTotalLevel must have filled the dictionary, and levelMaps must be set, before a level
 * is loaded. StartLevel and Restart both end in LoadCurrentScene, which picks the deck after a
 * delay and then either loads the scene or abandons the level.
 */
#include "flow/levels/level_controller.h"

#include <algorithm>
#include <filesystem>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/files/resources.h"
#include "flow/home/popup_main_menu.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/game_constant.h"
#include "foundation/locale/localization_helper.h"
#include "foundation/save/save_controller.h"
#include "services/ads/ad_helper.h"
#include "services/analytics/analytics_manager.h"
#include "solitaire/game/game_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

/// A little longer than the overlay takes to fade in.
constexpr float kLoadDelaySeconds = 0.35f;

// "Level 12.json" becomes "Level 12", the form that SelectDeck looks up.
std::string ResourceName(const std::string& fileName) {
    return std::filesystem::path(fileName).stem().string();
}

}  // namespace

int LevelController::CountLevels(const std::vector<std::string>& fileNames, bool includeBreak) {
    std::vector<int> numbers;
    for (const std::string& fileName : fileNames) {
        const std::string name = ResourceName(fileName);
        if (name.find("Level") == std::string::npos) continue;
        if (const auto number = Strings::ParseInt(Strings::Split(name, ' ').back())) numbers.push_back(*number);
    }
    if (includeBreak) return static_cast<int>(numbers.size());

    std::ranges::sort(numbers);
    // Finds the first neighbours that are not one apart: 1, 2, 3, 5 stops at 3 and gives 3, while
    // 1, 3, 4 stops at the very start and gives 0. A repeated number breaks the run as well. The
    // difference is taken in 64 bits so that extreme numbers cannot overflow.
    const auto beforeGap = std::ranges::adjacent_find(numbers, [](int a, int b) { return std::int64_t{b} - a != 1; });
    if (beforeGap == numbers.begin() || numbers.size() < 2) return 0;
    return beforeGap == numbers.end() ? numbers.back() : *beforeGap;
}

void LevelController::CountTotalLevel(bool includeBreak) {
    const std::vector<std::string> fileNames = Resources::List(kLevelFolder);
    levelFromResourceFolderDict.clear();
    for (const std::string& fileName : fileNames) {
        levelFromResourceFolderDict[ResourceName(fileName)] =
            Resources::Read(fmt::format("{}/{}", kLevelFolder, fileName));
    }
    _totalLevelsByMode = {{GameMode::Classic, CountLevels(fileNames, includeBreak)}};
}

int LevelController::GetTotalLevel(GameMode mode) const {
    const auto total = _totalLevelsByMode.find(mode);
    return total == _totalLevelsByMode.end() ? 0 : total->second;
}

int LevelController::GetMapFromLevel(int level) const {
    // At least 1, since clamp needs an upper bound no lower than its lower one. Levels past the
    // end share the last slot: with three slots, level 5 reads the third. An empty order makes
    // at() throw.
    const int lastLevel = std::max(static_cast<int>(levelMaps.size()), 1);
    return GameConfigController::Instance()->GetLevelIndexAfterSwap(levelMaps.at(std::clamp(level, 1, lastLevel) - 1));
}

void LevelController::StartLevel() {
    currentLevel = PlayerSave().levelSaveData.highestLevel;
    AnalyticsManager::LogLevelStart(currentLevel, gameMode, currentMapAfterLoad);
    LoadCurrentScene();
}

void LevelController::LoadCurrentScene() {
    TopCanvas::Instance()->ActiveOverlay(true);
    AdHelper::ShowBanner();
    After(kLoadDelaySeconds, [this] {
        if (SelectDeck()) {
            Scenes::Load(kPlayScene);
        } else {
            AbandonLevel("there is no such file");
        }
        // Sent in both cases, so listeners hear it even when the level was abandoned.
        EventSystemServiceStatic::DispatchAll(GameConstant::BatchEventName::OnLoadLevel);
    });
}

bool LevelController::SelectDeck() {
    // Set before the lookup, so that AbandonLevel can name the file that was not found. The deck
    // text then stays that of the earlier level.
    currentMapAfterLoad = fmt::format("Level {0}", GetMapFromLevel(currentLevel));
    const auto file = levelFromResourceFolderDict.find(currentMapAfterLoad);
    if (file == levelFromResourceFolderDict.end()) return false;
    currentLevelDesignFromResource = file->second;
    return true;
}

void LevelController::Restart() {
    SaveController::Instance()->ResetTravelCoin();
    LoadCurrentScene();
}

void LevelController::PrepareNextLevel() {
    int& highestLevel = PlayerSave().levelSaveData.highestLevel;
    // Capping before adding holds the level at MaxLevel: 12 becomes 13, and 10,000 stays 10,000.
    highestLevel = std::min(highestLevel, MaxLevel - 1) + 1;
    // The event carries the level just played, not the one unlocked.
    EventSystemServiceStatic::DispatchAll(GameConstant::BatchEventName::OnNewLevel, currentLevel);
}

void LevelController::AbandonLevel(std::string_view reason) const {
    Log::Error("[LevelController] Cannot deal {}/{}.json: {}", kLevelFolder, currentMapAfterLoad, reason);
    if (const auto game = Solitaire::GameManager::Instance()) game->mainSceneHolder->SetActive(false);
    TopCanvas& canvas = *TopCanvas::Instance();
    // LoadCurrentScene raised the overlay, and with no scene to load it has to be lowered here.
    canvas.ActiveOverlay(false);
    canvas.popupPopupMainMenu().Show();
    canvas.ShowToast(LocalizationHelper::Get("level_cannot_be_loaded"));
}

}  // namespace frellow
