/*
 * Checks how the game settles on a language and how texts are looked up, filled and refreshed. The
 * player's pick, the device's language and the remote decision compete, and the outcome is stored,
 * so several tests launch again to see what lasts. Device language and string tables must be set
 * before a launch, which is why the helpers end with one. The recorded language_set events show
 * which choices were reported.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/files/prefs.h"
#include "engine/files/resources.h"
#include "foundation/locale/locale_refresh_binder.h"
#include "foundation/locale/localization_helper.h"
#include "foundation/locale/localization_manager.h"
#include "tests/foundation/support/foundation_test.h"

namespace frellow {
namespace {

using namespace LocalizationManager;
using testing::ElementsAre;

class LocaleTest : public FoundationTest {
protected:
    void LaunchOnDevice(std::string deviceLanguage) {
        language = std::move(deviceLanguage);
        Relaunch();
    }

    /// Launches with these string tables in place of the game's.
    void LaunchWithTables(const std::map<std::string, std::string>& tables) {
        // The new asset folder links to the game's own assets except for the string tables.
        // Creating a link that already exists throws, so a test can call this only once.
        for (const auto& entry : std::filesystem::directory_iterator(Resources::DefaultFolder())) {
            const std::filesystem::path name = entry.path().filename();
            if (name != "locales") std::filesystem::create_symlink(entry, assets_.Path() / name);
        }
        std::filesystem::create_directory(assets_.Path() / "locales");
        for (const auto& [code, text] : tables) std::ofstream(assets_.Path() / "locales" / (code + ".json")) << text;
        // Has to be set before the relaunch, which then reads the tables from the new folder.
        settings.assetFolder = assets_.Path();
        Relaunch();
    }

    static std::vector<std::string> ReportedLanguages() {
        std::vector<std::string> codes;
        for (const auto& event : FoundationCalls().events) {
            if (event.name == "language_set") codes.push_back(std::get<std::string>(event.params.at("language_name")));
        }
        return codes;
    }

private:
    // A member, so that the folder outlives the helper that fills it and is still there while the
    // game runs on it.
    TemporaryFolder assets_;
};

TEST_F(LocaleTest, TheNineLanguagesNameThemselves) {
    std::vector<std::string> names;
    // Each name is written in its own language, and the list follows the order of the language
    // codes.
    for (const Locale& locale : AvailableLocales()) names.push_back(GetDisplayName(&locale));
    EXPECT_THAT(names, ElementsAre("English", "Español", "Français", "Italiano", "日本語", "한국어", "Português",
                                   "Русский", "Tiếng Việt"));
}

TEST_F(LocaleTest, TheDevicesLanguageWaitsForTheRemoteDecisionAndIsThenKept) {
    LaunchOnDevice("pt-BR");
    EXPECT_EQ(CurrentLocaleCode(), "en");
    ApplyRemote();
    // The repeated decision must not report the language a second time.
    ApplyRemote();
    EXPECT_EQ(CurrentLocaleCode(), "pt");
    EXPECT_THAT(ReportedLanguages(), ElementsAre("pt"));

    // The detected language has been stored, so a change of the device's language no longer
    // matters. The English-only decision does override it, and outlasts a relaunch.
    LaunchOnDevice("ja");
    EXPECT_EQ(CurrentLocaleCode(), "pt");
    ApplyRemote({{"isEnglishOnly", "true"}});
    EXPECT_EQ(CurrentLocaleCode(), "en");
    Relaunch();
    EXPECT_EQ(CurrentLocaleCode(), "en");
    EXPECT_FALSE(IsLanguageSelectionAvailable());
}

TEST_F(LocaleTest, ThePlayersPickOutranksEveryDecision) {
    ClearSaved();
    // There is no table for this code, so the call falls back to English, still succeeds and
    // reports "en".
    EXPECT_TRUE(SetLocale("tlh"));
    EXPECT_TRUE(SetLocale("ko"));
    EXPECT_THAT(ReportedLanguages(), ElementsAre("en", "ko"));
    // English only is decided here, yet the pick of Korean stays and the player can still choose.
    ResolveFromRemoteConfig(true);
    Kill();
    Launch();
    EXPECT_EQ(CurrentLocaleCode(), "ko");
    EXPECT_TRUE(IsLanguageSelectionAvailable());
}

TEST_F(LocaleTest, ALocaleOfTheFirstSchemeCountsAsDetected) {
    ClearSaved();
    // This key alone does not say that the player chose, so the language waits for the remote
    // decision like a detected one. It is then applied without being reported.
    Prefs::SetString("SelectedLocale", "fr");
    Relaunch();
    EXPECT_FALSE(IsUserChosen());
    EXPECT_EQ(CurrentLocaleCode(), "en");
    ResolveFromRemoteConfig(false);
    EXPECT_EQ(CurrentLocaleCode(), "fr");
    EXPECT_TRUE(ReportedLanguages().empty());
}

TEST_F(LocaleTest, AFurtherLanguageIsDetectedOnceItHasATable) {
    LaunchOnDevice("de-AT");
    EXPECT_EQ(DetectDeviceLocale(), "en");
    // A file in the folder is enough for a language to be listed, even if its content cannot be
    // read. Without a name of its own it gets its English name, or else its code.
    LaunchWithTables({{"de", "{}"}, {"zz", "not a table"}});
    EXPECT_EQ(DetectDeviceLocale(), "de");
    EXPECT_EQ(GetDisplayName(FindLocale("de")), "German");
    EXPECT_EQ(GetDisplayName(FindLocale("zz")), "zz");
    EXPECT_FALSE(SetLocale("fr")) << "there is no English to fall back on";
}

TEST_F(LocaleTest, ATextFallsBackToEnglishAndThenToItsKey) {
    // In a raw string the two backslashes reach the JSON as they are, so the text holds a
    // backslash and an n, which the lookup turns into a line break. An empty text counts as a
    // missing one.
    LaunchWithTables(
        {{"en", R"({"play": "Play", "lines": "One\\nTwo", "blank": ""})"}, {"fr", R"({"play": "Jouer"})"}});
    SetLocale("fr");
    EXPECT_EQ(LocalizationHelper::Get("play"), "Jouer");
    EXPECT_EQ(LocalizationHelper::Get("lines"), "One\nTwo");
    EXPECT_EQ(LocalizationHelper::Get("blank"), "blank");
    EXPECT_EQ(LocalizationHelper::Get("unknown"), "unknown");
}

TEST_F(LocaleTest, ABadFormatIsFilledAsFarAsItGoes) {
    EXPECT_EQ(LocalizationHelper::Format("level_0", {12}), "Level 12");
    EXPECT_EQ(LocalizationHelper::Format("level_0", {}), "Level {0}");

    // A key without an entry is its own text.
    EXPECT_EQ(LocalizationHelper::Format("{0:N0} gold", {1500}), "1,500 gold");
    // The stray brace makes the full format fail. The placeholder is still filled, but without its
    // number format, so the comma is gone.
    EXPECT_EQ(LocalizationHelper::Format("{0:N0} gold {", {1500}), "1500 gold {");
    // An index just past the arguments is filled with nothing, while a huge one leaves the text as
    // it is.
    EXPECT_EQ(LocalizationHelper::Format("{0} of {2}", {"a", "b"}), "a of ");
    EXPECT_EQ(LocalizationHelper::Format("{0} of {2} {", {"a"}), "{0} of {2} {");
    EXPECT_EQ(LocalizationHelper::Format("{2000000000}", {"a"}), "{2000000000}");
    // These are the last four calls; the one without arguments is not logged as a failure.
    EXPECT_EQ(Logged("[Localize] Format failed for key"), 4);
}

TEST_F(LocaleTest, RefreshCallbacksFollowTheLocaleWhileTheirNodeIsShown) {
    Component& label = Node::Create("Label").Add<Component>();
    std::vector<std::string> texts;
    // The same callback registered twice on one label counts once, so each refresh adds a single
    // text.
    for (int repeat = 0; repeat < 2; ++repeat) {
        LocalizeRefreshExtensions::LocalizeRefresh(label, [&] { texts.push_back(LocalizationHelper::Get("level_0")); });
    }
    LocalizeRefreshExtensions::LocalizeRefresh(
        label, [] { throw std::runtime_error("A broken neighbour"); }, false);
    // The broken callback does not run on registration. It throws once for French and once when
    // the label is shown again, and the other callback still runs.
    expectedExceptions = 2;

    SetLocale("fr");
    // Both changes pass while the label is hidden. Showing it refreshes once with the current
    // locale, so there is no Italian text.
    label.GetNode().SetActive(false);
    SetLocale("it");
    SetLocale("es");
    label.GetNode().SetActive(true);
    EXPECT_THAT(texts, ElementsAre("Level {0}", "Niveau {0}", "Nivel {0}"));
}

}  // namespace
}  // namespace frellow
