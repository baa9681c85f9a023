#pragma once

#include <string_view>
#include <vector>

#include "foundation/save/save_controller.h"
#include "solitaire/game/game_manager.h"
#include "tests/scenarios/support/scenario_test.h"

namespace frellow {

/// Whether the node is drawn at all: active, and not faded out by itself or by what holds it.
bool IsSeen(const Node& node);

/// The whole game, with the steps of a player's road from the splash to a won or lost level.
class GameTest : public ScenarioTest {
protected:
    /// These two hold from the next launch on. Each takes the members of a JSON object, without its braces.
    void SetRemote(std::string_view members);
    void SetSave(std::string_view members);
    /// Lets forced and native ads load, and allows banners and interstitials.
    void AllowForcedAds();
    /// Starts the player at this level, with the "params" of a goal of this type on it.
    void SetLevel(int level, EndGameMode type, std::string_view params);
    /// A level that is won by its first card on a foundation.
    void SetShortLevel(int level);

    /// Launches and waits for the title, or goes on to the map.
    void LaunchToTitle();
    void LaunchToMap();
    /// From the map until the deal takes input.
    void StartLevel();
    void WaitForDeal();
    /// Until the win popup's roulette swings.
    void WinLevel();
    void LeaveWithoutBonus();
    void DrawCard();
    /// From the table, by way of the settings.
    void GoHome();

    /// Waits for the popup to be shown and to have sprung open.
    void WaitFor(std::string_view popup);
    void WatchAd();
    void CloseAdEarly();

    static bool IsShown(std::string_view popup);
    static Solitaire::GameManager& Table() { return *Solitaire::GameManager::Instance(); }
    static int Lives() { return PlayerSave().classicModeStaminaInfo.Stamina(); }
    std::vector<nlohmann::json> Reported(std::string_view name) const { return Events("cloudAnalytics", name); }

    /// Fails for a text that is cut off or is a raw key. With FRELLOW_SHOTS naming a folder, leaves a picture there.
    void CheckScreen(std::string_view name);
};

}  // namespace frellow
