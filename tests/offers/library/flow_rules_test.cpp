/*
 * Pins the rules that decide when an offer may open, whose turn it is, what gets paid and what is
 * remembered. The level, rotation and grouping tests hand plain values to the rules and compare
 * whole sequences of results. The last test needs a launched engine, because its state lives in
 * the preferences and has to outlast the process.
 */
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/files/prefs.h"
#include "offers/library/flow/offer_conditions.h"
#include "offers/library/flow/offer_reward_grouping.h"
#include "offers/library/flow/offer_rotation.h"
#include "offers/library/flow/offer_source_state_store.h"
#include "tests/engine/support/engine_test.h"

namespace frellow::Talvex::ExternalOffers::Flow {
namespace {

using testing::ElementsAre;
using enum OfferRotation::Verdict;

bool IsLevelOpen(const Configs::OffersRemoteConfig& config, ConditionValue level) {
    return LevelCondition().IsOpen({config, {{"level", std::move(level)}}, 0});
}

std::vector<int> OpenLevels(std::vector<int> placements, int repeat) {
    std::vector<int> open;
    for (int level = 1; level <= 13; ++level) {
        if (IsLevelOpen({.LevelPlacements = placements, .RepeatEveryNLevels = repeat}, level)) open.push_back(level);
    }
    return open;
}

TEST(LevelConditionTest, OpensAtThePlacementsAndRepeatsAfterTheLast) {
    EXPECT_THAT(OpenLevels({3, 8}, 5), ElementsAre(3, 8, 13));
    // A repeat of 0 opens every level past the last placement, here 12 and 13 after 11.
    EXPECT_THAT(OpenLevels({3, 11}, 0), ElementsAre(3, 11, 12, 13));
    // The repeat counts from the placement listed last, not from the highest: 4 + 4 gives 8, then
    // 12, while 10 opens only as a placement.
    EXPECT_THAT(OpenLevels({10, 4}, 4), ElementsAre(4, 8, 10, 12));
    EXPECT_THAT(OpenLevels({}, 6), ElementsAre(6, 12));
}

TEST(LevelConditionTest, TakesAnyNumberForALevelAndNothingElse) {
    const Configs::OffersRemoteConfig config{.RepeatEveryNLevels = 12};
    // With no placements only multiples of 12 open. The text is trimmed and may carry a sign, 12.7
    // is cut to 12, and 2^32 + 12 keeps its low 32 bits, which are 12.
    for (const ConditionValue& level : {ConditionValue(" +12 "), {12.7}, {(std::int64_t{1} << 32) + 12}}) {
        EXPECT_TRUE(IsLevelOpen(config, level)) << level.index();
    }
    for (const ConditionValue& level : {ConditionValue("twelve"), {false}, {}, {1e300}}) {
        EXPECT_FALSE(IsLevelOpen(config, level)) << level.index();
    }
}

/// Six attempts; "-" is one that found no source.
std::string Turns(const std::vector<std::string>& pattern, std::map<std::string, OfferRotation::Verdict> verdicts,
                  std::map<std::string, int> caps = {}) {
    OfferRotation rotation;
    rotation.Rebuild(pattern, [](const std::string& source) { return source != "off"; });
    std::string turns;
    for (int attempt = 0; attempt < 6; ++attempt) {
        // A source without a verdict gets the enum's zero value, which lets it show; a cap that is
        // not given is 0, which sets no limit.
        const auto source = rotation.TryPickNext([&](const std::string& candidate) { return verdicts[candidate]; });
        if (source) rotation.CommitShow(*source, caps[*source]);
        turns += source.value_or("-");
    }
    return turns;
}

TEST(OfferRotationTest, TakesTurnsSkipsAndRemoves) {
    EXPECT_EQ(Turns({"a", "b", "off", "a", "", "c"}, {}), "abacab");
    EXPECT_EQ(Turns({"a", "b", "a", "c"}, {}, {{"a", 1}}), "abcbcb");
    // After its second show "a" loses all its places in the pattern, so "b" and "c" alternate from
    // there.
    EXPECT_EQ(Turns({"a", "b", "a", "c"}, {}, {{"a", 2}}), "abacbc");
    EXPECT_EQ(Turns({"a", "b", "c"}, {{"a", Skip}, {"b", Remove}}, {{"c", 2}}), "cc----");
    EXPECT_EQ(Turns({}, {}), "------");
}

TEST(OfferRewardGroupingTest, GrantsWholeGroupsOnceAndReportsTheUnconfigured) {
    const Configs::OffersRemoteConfig config{
        .Sources = {
            {.SourceId = "s", .RewardGroups = {{{"x", "y"}, {{"gold", 5}}}, {{"p", "q"}, {{"gem", 1}}}, {{"bare"}}}}}};
    std::vector<std::string> unconfigured;

    const auto grants = OfferRewardGrouping::BuildGrants(
        config,
        {{"1", "s", "y"}, {"2", "s", "p"}, {"3", "s", "bare"}, {"4", "s", "x"}, {"5", "t", "q"}, {"6", "s", "x"}},
        [&](const EligibleReward& reward) { unconfigured.push_back(reward.RewardId); });

    // Only the group of x and y is complete. Claim 6 replaces the older claim 4 for x, and the
    // claims follow the group's order, x before y. Claim 2 waits for its q without a report, since
    // the q in claim 5 belongs to another source.
    ASSERT_EQ(grants.size(), 1);
    EXPECT_EQ(grants[0].RewardId(), "s.y");
    EXPECT_THAT(grants[0].ClaimIds, ElementsAre("6", "1"));
    EXPECT_THAT(unconfigured, ElementsAre("3", "5"));
}

using OfferSourceStateStoreTest = EngineTest;

TEST_F(OfferSourceStateStoreTest, SurvivesAKillInItsFormatAndReadsDamageAsAbsent) {
    using namespace OfferSourceStateStore;
    SetHasSeenPopup("vybs", true);
    SetLastInteractionUtc("vybs", DateTime(1970, 1, 1));
    Kill();
    Launch();

    // The keys are spelled out instead of taken from DeriveKey, so that a change to the
    // derivation, which would orphan stored state, fails here.
    EXPECT_EQ(Prefs::GetString("teo_eeba59fd739c4c283dfab7c2bddc903c"), "MQ==");
    EXPECT_EQ(Prefs::GetString("teo_8a68a424ba1975be2bbecbd0238496de"), Strings::Base64("621355968000000000"));
    EXPECT_TRUE(GetHasSeenPopup("vybs"));
    EXPECT_EQ(GetLastInteractionUtc("vybs"), DateTime(1970, 1, 1));

    // In turn: text that was never encoded, encoded text that is no number, and a number too large
    // for a date.
    for (const std::string& damaged :
         {std::string("1"), Strings::Base64("true"), Strings::Base64("9000000000000000000")}) {
        Prefs::SetString(DeriveKey("vybs", kHasSeenPopup), damaged);
        Prefs::SetString(DeriveKey("vybs", kLastInteraction), damaged);
        EXPECT_FALSE(GetHasSeenPopup("vybs"));
        EXPECT_EQ(GetLastInteractionUtc("vybs"), DateTime());
    }
}

}  // namespace

}  // namespace frellow::Talvex::ExternalOffers::Flow
