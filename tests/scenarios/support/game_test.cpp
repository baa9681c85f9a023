/*
 * Carries out a player's steps by pressing buttons by name and running the game until the expected
 * popup or table state appears. The setters write the services and save files, which the next
 * launch reads. Each step begins where another ends, as in LaunchToMap, StartLevel, WinLevel and
 * LeaveWithoutBonus. Most steps finish with a short run that lets what has just appeared settle
 * before the next press.
 */
#include "tests/scenarios/support/game_test.h"

#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/files/files.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"
#include "platform/sandbox/ads/sandbox_ad_mediation.h"
#include "tests/solitaire/support/player/table_player.h"
#include "ui/popups/shown_popups.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

constexpr double kOpeningSeconds = 0.6;

bool IsAdShowing() {
    return Scenes::Root().Find("FullScreenAd") != nullptr;
}

}  // namespace

bool IsSeen(const Node& node) {
    if (!node.IsActiveInTree()) return false;
    // Climbs to the root, because a faded or shrunken ancestor hides the node however visible it
    // is itself.
    for (const Node* step = &node; step; step = step->Parent()) {
        const auto* group = step->Get<FadeGroup>();
        if ((group && group->alpha <= 0) || step->Scale().x <= 0) return false;
    }
    return true;
}

void GameTest::SetRemote(std::string_view members) {
    // Doubled braces are literal ones to fmt, so the members "a": 1 become {"remoteConfig": {"a":
    // 1}}.
    PatchServices(fmt::format(R"({{"remoteConfig": {{{}}}}})", members));
}

void GameTest::SetSave(std::string_view members) {
    const std::filesystem::path file = folder.Path() / "save.dat";
    nlohmann::json save = nlohmann::json::parse(Files::Read(file).value_or(R"({"day0": -1})"));
    // A merge patch goes into nested objects and keeps members it does not name, so several calls
    // add up. An array is replaced whole, and a null removes its member.
    save.merge_patch(nlohmann::json::parse(fmt::format("{{{}}}", members)));
    std::ofstream(file) << save;
}

void GameTest::AllowForcedAds() {
    PatchServices(R"({"mediation": {"noFill": []}, "nativeAds": {"fills": true}})");
    SetRemote(R"("allow_bannerinter": 1, "inter_first_appearance_cooldown_time": 1)");
}

void GameTest::SetLevel(int level, EndGameMode type, std::string_view params) {
    SetSave(fmt::format(R"("levelSaveData": {{"highestLevel": {}}})", level));
    SetRemote(fmt::format(R"("level_goal_config": [{{"levelId": {}, "goal": {{"type": {}, "params": {{{}}}}}}}])",
                          level, static_cast<int>(type), params));
}

void GameTest::SetShortLevel(int level) {
    SetLevel(level, EndGameMode::MoveCardToTarget,
             R"("cards": {"cardSuit": 4, "cardValue": 1, "count": 1}, "targetZone": 1)");
}

void GameTest::LaunchToTitle() {
    // A running game is ended first, so that changed settings take effect.
    if (engine) Quit();
    Launch();
    WaitFor("PopupMainMenu");
}

void GameTest::LaunchToMap() {
    LaunchToTitle();
    Press("Play");
    Run(kOpeningSeconds);
}

void GameTest::StartLevel() {
    PressWhenReady("Play");
    WaitForDeal();
}

void GameTest::WaitForDeal() {
    // The old table can outlive the press that leaves it. Waiting until this reference is empty
    // and a new instance exists keeps the old deal from passing for the new one.
    const Ref<Solitaire::GameManager> previous = Solitaire::GameManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return !previous && Solitaire::GameManager::Instance(); }));
    Run(kOpeningSeconds);
    // This popup does not come with every deal, and has to be closed before the table is waited
    // for.
    if (IsShown("PopupHowToPlay")) {
        CheckScreen("how_to_play");
        Press("LetsPlay");
    }
    ASSERT_TRUE(RunUntil([] { return Table().IsInit() && Table().IsAtRest(); }));
    Run(kOpeningSeconds);
}

void GameTest::WinLevel() {
    ASSERT_TRUE(Solitaire::TablePlayer([this] { Frames(); }).Win());
    WaitFor("PopupWin");
    ASSERT_TRUE(RunUntil([this] { return CanPress("Ad"); }));
}

void GameTest::LeaveWithoutBonus() {
    PressWhenReady("NoThanks");
    // A new ace card may be announced on the way to the map, so either popup ends the wait, and
    // Skip leads on from the announcement.
    RunUntil([] { return IsShown("PopupMainMenu") || IsShown("PopupUnlockNewAceCard"); });
    if (!IsShown("PopupMainMenu")) PressWhenReady("Skip");
    WaitFor("PopupMainMenu");
}

void GameTest::DrawCard() {
    Tap(Table().StockSnapManager().GetNode());
    Run(kOpeningSeconds);
}

void GameTest::GoHome() {
    Press("Settings");
    WaitFor("PopupSettings");
    Press("Home");
    WaitFor("PopupMainMenu");
}

void GameTest::WaitFor(std::string_view popup) {
    ASSERT_TRUE(RunUntil([popup] { return IsShown(popup); }, 60))
        << popup << " is not among " << testing::PrintToString(ShownPopups());
    Run(kOpeningSeconds);
}

void GameTest::WatchAd() {
    ASSERT_TRUE(RunUntil(IsAdShowing, 3));
    // Lets the ad play for its full length before it is closed. The cast throws if the mediation
    // in use is not the sandbox's.
    Run(dynamic_cast<SandboxAdMediation&>(Use<AdMediation>()).adSeconds);
    CloseAdEarly();
}

void GameTest::CloseAdEarly() {
    ASSERT_TRUE(RunUntil(IsAdShowing, 3));
    Frames(2);
    Press("Close");
    Run(kOpeningSeconds);
}

bool GameTest::IsShown(std::string_view popup) {
    return std::ranges::count(ShownPopups(), popup) > 0;
}

void GameTest::CheckScreen(std::string_view name) {
    // The pattern must match the whole text. The single word "win_title" counts as a raw key, and
    // so does "Level {0}" with its unfilled placeholder, while an underscore inside a sentence
    // with spaces does not.
    const std::regex key(R"(\w+_\w+|.*\{\d.*)");
    for (const Inspect::LabelInfo& label : Inspect::Labels()) {
        EXPECT_TRUE(label.fits && !label.hasMissingGlyphs && !std::regex_match(label.text, key))
            << name << ": " << label.text;
    }
    if (const char* shots = std::getenv("FRELLOW_SHOTS")) Shot(fmt::format("{}/{}.png", shots, name));
}

}  // namespace frellow
