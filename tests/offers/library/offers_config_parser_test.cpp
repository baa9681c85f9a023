/*
 * Feeds remote values to the configuration parser and checks what it keeps, what it replaces by
 * defaults and what it warns about. Each test fills the shared values first and then parses, since
 * Parse adds only the master entry.
 */
#include "offers/library/configs/offers_config_parser.h"

#include <gmock/gmock.h>

namespace frellow::Talvex::ExternalOffers::Configs {
namespace {

using testing::ElementsAre;

// The fixture is its own provider of remote values, so the parser reads straight from the map.
class OffersConfigParserTest : public testing::Test, IRemoteConfigProvider {
protected:
    std::optional<OffersRemoteConfig> Parse(std::string master) {
        values["external_offers_config"] = std::move(master);
        return OffersConfigParser::Parse(*this, [this](const std::string& line) { warnings.push_back(line); });
    }

    std::string GetConfigValue(const std::string& key) const override {
        // A key that was never set reads as an empty text, which the parser reports as missing.
        return values.contains(key) ? values.at(key) : "";
    }

    TextMap values;
    std::vector<std::string> warnings;
};

TEST_F(OffersConfigParserTest, WarnsOnceOfEachKeyThatItCannotRead) {
    values = {{"b_offer_config", "{"}, {"c_offer_config", "{}"}};
    EXPECT_FALSE(Parse(""));
    EXPECT_FALSE(Parse("[]"));
    // Names are trimmed, and blanks and non-texts are dropped. "a" stands in the pattern twice but
    // is warned of once, and a source that cannot be read keeps its place in the pattern.
    const auto config = Parse(R"({"offers_pattern": [" a ", "", 3, "b", "a", "c"]})");

    EXPECT_THAT(config->OffersPattern, ElementsAre("a", "b", "a", "c"));
    EXPECT_THAT(config->Sources, ElementsAre(testing::Field(&OfferSourceSettings::SourceId, "c")));
    EXPECT_THAT(
        warnings,
        ElementsAre("Missing 'external_offers_config' in Remote Config.", "'external_offers_config' is not valid JSON.",
                    "Missing 'a_offer_config' in Remote Config.", "'b_offer_config' is not valid JSON."));
}

TEST_F(OffersConfigParserTest, MistypedValuesLeaveTheDefaults) {
    const auto config = Parse(R"({"is_enabled": "false", "level_placements": [5, 12.9, "20", 30],
        "assets": {"github_branch": "", "github_catalog_file": null, "popup_addresses": {"a": "x", "b": "", "c": 1}}})");

    // The text "false" is no boolean, so the default stays on.
    EXPECT_TRUE(config->IsEnabled);
    EXPECT_THAT(config->LevelPlacements, ElementsAre(5, 12, 30));
    // An empty text is still a text and replaces the default, while null does not.
    EXPECT_EQ(config->Assets->GitHubBranch, "");
    EXPECT_EQ(config->Assets->GitHubCatalogFile, "catalog_live.json");
    EXPECT_EQ(config->Assets->PopupAddresses, (TextMap{{"a", "x"}}));
    EXPECT_TRUE(warnings.empty());
}

TEST_F(OffersConfigParserTest, ReadsRewardGroupsAndLinks) {
    // Link keys are trimmed before they are compared, so " x " and "x" are one key and the later
    // value wins. Blank keys and empty links are dropped.
    values["s_offer_config"] = R"({"cta_link": "all", "cta_links": {" x ": "first", "x": "second", " ": "no", "y": ""},
        "rewards": {"x & y": [{"type": "gold", "amount": 5e9}, {"amount": 1}, 7, {"type": "gem"}], "&": [], "z": {}}})";
    const auto config = Parse(R"({"offers_pattern": ["s"]})");

    // "x & y" makes one group of two events, and "&" names no event and makes none. "z" keeps its
    // group without any rewards, so it does not count as configured.
    EXPECT_EQ(config->Sources[0].RewardGroups.size(), 2);
    EXPECT_THAT(config->GetRewardGroup("s", "y")->EventIds, ElementsAre("x", "y"));
    EXPECT_THAT(*config->GetRewards("s", "x"),
                ElementsAre(OfferRewardEntry{"gold", 5'000'000'000}, OfferRewardEntry{"gem", 0}));
    EXPECT_TRUE(config->GetRewardGroup("s", "z"));
    EXPECT_FALSE(config->IsConfigured("s", "z"));
    EXPECT_EQ(config->BuildCtaLinks(), (TextMap{{"s", "all"}, {"s.x", "second"}}));
}

}  // namespace

}  // namespace frellow::Talvex::ExternalOffers::Configs
