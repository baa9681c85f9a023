#include <fstream>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "foundation/locale/locales.h"
#include "foundation/locale/localization_manager.h"
#include "platform/sandbox/placeholder.h"
#include "services/messaging/fiam_popup_ui.h"
#include "tests/scenarios/support/screen_walk.h"

namespace frellow {
namespace {

/// What a translation may move about, but neither lose nor change.
std::multiset<std::string> PlaceholdersAndTags(const std::string& text) {
    static const std::regex kMark(R"(\{[^}]*\}|<[^>]*>|[{}<>])");
    return {std::sregex_token_iterator(text.begin(), text.end(), kMark), std::sregex_token_iterator()};
}

/// Matches what a label shows for an entry of a string table, whatever fills its placeholders.
std::regex PatternOf(const std::string& entry) {
    static const std::regex kPlaceholder(R"(\{\d+[^}]*\})");
    static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
    static const std::regex kTag("<[^>]*>");
    const std::string text = std::regex_replace(entry, kTag, "");
    std::string pattern;
    auto piece = text.cbegin();
    for (std::sregex_iterator mark(text.begin(), text.end(), kPlaceholder), end; mark != end; ++mark) {
        pattern += std::regex_replace(std::string(piece, (*mark)[0].first), kSpecial, R"(\$&)") + R"([\s\S]+)";
        piece = (*mark)[0].second;
    }
    return std::regex(pattern + std::regex_replace(std::string(piece, text.cend()), kSpecial, R"(\$&)"));
}

using StringTablesTest = EngineTest;

TEST_F(StringTablesTest, AllNineHaveTheSameKeysPlaceholdersAndTags) {
    ASSERT_EQ(Locales::Available().size(), 9u);
    const StringTable english = Locales::LoadTable(Locales::Available().front());
    for (const Locale& locale : Locales::Available()) {
        StringTable table = Locales::LoadTable(locale);
        for (const auto& [key, text] : english) {
            EXPECT_NE(table[key], "") << locale.code << " lacks " << key;
            EXPECT_EQ(PlaceholdersAndTags(table[key]), PlaceholdersAndTags(text)) << locale.code << ": " << key;
            table.erase(key);
        }
        EXPECT_EQ(table, StringTable()) << locale.code << " has keys that English has not";
    }
}

class LanguageTest : public ScreenWalk, public testing::WithParamInterface<const char*> {
protected:
    /// A key of one word looks like any other word, except that the language has no such text.
    static void ExpectNoWordIsAKey() {
        static const std::regex kWord("[a-z]{2,}");
        const StringTable table = Locales::LoadTable(*Locales::Selected());
        for (const Inspect::LabelInfo& label : Inspect::Labels()) {
            if (!std::regex_match(label.text, kWord)) continue;
            EXPECT_GT(std::ranges::count(table, label.text, &StringTable::value_type::second), 0) << label.text;
        }
    }

    /// Fails for a label that shows the English words of an entry that the language words otherwise. Words that are
    /// the same in both, such as "OK" or a name, are the language's own too, and a number is no entry. Each language
    /// is named in its own words wherever it is listed. The words of a campaign's message are its author's, and the
    /// stand-ins of outside services speak English.
    void ExpectNoTextInEnglish(std::string_view stop) const {
        if (language == "en") return;
        static const std::vector<std::pair<std::string, std::regex>> kEnglish = [] {
            std::vector<std::pair<std::string, std::regex>> entries;
            for (const auto& [key, text] : Locales::LoadTable(Locales::Available().front())) {
                if (key != "lang_name_self") entries.emplace_back(key, PatternOf(text));
            }
            return entries;
        }();
        std::vector<Rect> outside;
        for (const Placeholder* view : Scenes::FindAll<Placeholder>())
            outside.push_back(Screen::RectOf(view->GetNode()));
        for (const Messaging::FIAMPopupUI* view : Scenes::FindAll<Messaging::FIAMPopupUI>()) {
            outside.push_back(Screen::RectOf(view->GetNode()));
        }
        const StringTable own = Locales::LoadTable(*Locales::Selected());
        for (const Inspect::LabelInfo& label : Inspect::Labels()) {
            if (std::ranges::any_of(outside, [&label](const Rect& view) { return view.Overlaps(label.rect); }))
                continue;
            for (const auto& [key, english] : kEnglish) {
                if (!std::regex_match(label.text, english) || std::regex_match(label.text, PatternOf(own.at(key))))
                    continue;
                EXPECT_GT(std::ranges::count(own, label.text, &StringTable::value_type::second), 0)
                    << stop << ": \"" << label.text << "\" is the English of " << key;
            }
        }
    }
};

TEST_P(LanguageTest, NoScreenHasARawKeyAMissingGlyphALabelThatDoesNotFitOrAButtonThatIsHardToHit) {
    language = GetParam();
    Walk([this](std::string_view stop) {
        EXPECT_EQ(LocalizationManager::CurrentLocaleCode(), language);
        CheckScreen(stop);
        ExpectNoWordIsAKey();
        ExpectNoTextInEnglish(stop);
        CheckTapAreas(stop);
    });
}

TEST_P(LanguageTest, NoScreenLeavesATextOrAButtonUnderTheBannerOrHardToHit) {
    language = GetParam();
    withBanners = true;
    Walk([this](std::string_view stop) {
        CheckBannerRoom(stop);
        CheckTapAreas(stop);
    });
}

using FailWordsTest = GameTest;

// Out of moves on the first level, a player who plays in French gives up.
TEST_F(FailWordsTest, AFrenchPlayerReadsTheFailPopupsInFrenchWhileTheAdsKeepTheirPlacement) {
    language = "fr";
    std::ofstream(folder.Path() / "prefs.json") << nlohmann::json{{"LocaleSchemaV2", 1}, {"SelectedLocale", "fr"}};
    SetLevel(1, EndGameMode::Basic, R"("moveLimit": 2)");
    LaunchToMap();
    StartLevel();
    DrawCard();
    DrawCard();
    WaitFor("PopupOutOf");
    for (const char* english : {"Out Of Moves", "Revive to add 15 more moves"}) EXPECT_FALSE(Shows(english));
    EXPECT_TRUE(Shows("Coups épuisés"));
    EXPECT_TRUE(Shows("Continuez avec 15 coups de plus"));
    Press("Ad");
    CloseAdEarly();
    EXPECT_EQ(Reported("rv_clicked").at(0).at("rv_placement"), "Out Of Moves");

    Press("GiveUp");
    WaitFor("PopupEndGame");
    for (const char* english : {"End Game", "You are about to lose a life.", "LOSE LIFE"}) EXPECT_FALSE(Shows(english));
    EXPECT_TRUE(Shows("Fin de partie"));
    EXPECT_TRUE(Shows("Vous allez perdre une vie."));
    EXPECT_TRUE(Shows("PERDRE UNE VIE"));
    EXPECT_EQ(Logged("[FailPopup]"), 0);
}

INSTANTIATE_TEST_SUITE_P(All, LanguageTest, testing::Values("en", "es", "fr", "it", "ja", "ko", "pt", "ru", "vi"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace frellow
