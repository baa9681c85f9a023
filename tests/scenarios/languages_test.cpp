#include <regex>
#include <set>

#include "engine/ui/inspect.h"
#include "foundation/locale/locales.h"
#include "foundation/locale/localization_manager.h"
#include "tests/scenarios/support/screen_walk.h"

namespace frellow {
namespace {

/// What a translation may move about, but neither lose nor change.
std::multiset<std::string> PlaceholdersAndTags(const std::string& text) {
    static const std::regex kMark(R"(\{[^}]*\}|<[^>]*>|[{}<>])");
    return {std::sregex_token_iterator(text.begin(), text.end(), kMark), std::sregex_token_iterator()};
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
};

TEST_P(LanguageTest, NoScreenHasARawKeyAMissingGlyphALabelThatDoesNotFitOrAButtonThatIsHardToHit) {
    language = GetParam();
    Walk([this](std::string_view stop) {
        EXPECT_EQ(LocalizationManager::CurrentLocaleCode(), language);
        CheckScreen(stop);
        ExpectNoWordIsAKey();
        CheckTapAreas(stop);
    });
}

TEST_P(LanguageTest, NoScreenLeavesATextOrAButtonUnderTheBanner) {
    language = GetParam();
    withBanners = true;
    Walk([this](std::string_view stop) { CheckBannerRoom(stop); });
}

INSTANTIATE_TEST_SUITE_P(All, LanguageTest, testing::Values("en", "es", "fr", "it", "ja", "ko", "pt", "ru", "vi"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace frellow
