#include <regex>
#include <set>

#include "foundation/locale/locales.h"
#include "tests/scenarios/support/game_test.h"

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

}  // namespace
}  // namespace frellow
