/*
 * Checks how completed offers turn into items: first the mapping of configured lines on its own,
 * then whole grants through the running game. A completion is entered in the backend ledger, the
 * library reports it, the reward popup hands out the items, and the save is written before the
 * grant is marked in the prefs and acknowledged. The failure tests break that chain at one point
 * and check that the reward is neither lost nor paid twice.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "economy/rewards/popup_receive_reward.h"
#include "engine/files/files.h"
#include "engine/files/prefs.h"
#include "offers/game/rewards/offer_reward_granter.h"
#include "offers/game/rewards/offer_reward_items.h"
#include "tests/offers/game/support/offers_test.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Case, outer spaces, separators and a booster ending do not matter, and a number is taken as the
// value of the type. Unknown numbers, None, near misses and the bare ending map to nothing.
TEST(OfferRewardItemsTest, MapsEverydayNamesAndTheTypesOwn) {
    const std::pair<const char*, ItemType> known[] = {
        {" Coins ", ItemType::Gold},
        {"UNDO", ItemType::Undo_Booster},
        {"Undo Booster", ItemType::Undo_Booster},
        {"hints-boosters", ItemType::Hint_Booster},
        {"adsticket", ItemType::AdsTicket},
        {"no ad 24h", ItemType::No_Ad_24h},
        {"13", ItemType::Restart_Booster},
    };
    for (const auto& [name, type] : known) EXPECT_EQ(OfferRewardItems::TryMapItemType(name), type) << name;
    for (const char* name : {"", " ", "diamonds", "None", "-1", "99", "goldss", "_booster"}) {
        EXPECT_FALSE(OfferRewardItems::TryMapItemType(name)) << name;
    }
}

// An empty list, an unknown type, a zero amount and 2^31, one more than a 32-bit int holds, each
// refuse the whole grant. The valid gold line next to the diamonds is not paid either.
TEST(OfferRewardItemsTest, OneBadLineSpoilsTheGrant) {
    using Lines = std::vector<OfferRewardEntry>;
    for (const Lines& lines :
         {Lines{}, Lines{{"gold", 5}, {"diamonds", 1}}, Lines{{"gold", 0}}, Lines{{"gold", std::int64_t{1} << 31}}}) {
        EXPECT_FALSE(OfferRewardItems::TryBuildRewardItems({.Items = lines}));
    }
}

// A blank name gets a default, a leading digit gets a prefix, and the length ends at 40. Letters
// outside ASCII stay.
TEST(OfferRewardItemsTest, MakesParameterNames) {
    const std::pair<std::string, std::string> cases[] = {
        {" ", "reward"},
        {"Undo Booster", "Undo_Booster"},
        {"5x", "reward_5x"},
        {"pièces!", "pièces_"},
        {std::string(50, 'a'), std::string(40, 'a')},
    };
    for (const auto& [type, name] : cases) EXPECT_EQ(OfferRewardItems::SanitizeAnalyticsParameter(type), name);
}

class OfferRewardsTest : public OffersTest {
protected:
    static bool IsMarked() { return Prefs::GetInt("external_offer_granted_vybs.sign_up") == 1; }
    // Completions of this device that the game has not acknowledged yet.
    static std::size_t Unclaimed() { return Backend().ledger.Unclaimed(Attributor().deviceId).size(); }
};

// Neither the start nor another refresh opens a popup before home is entered, and the gold does
// not change until the rewards are collected. The two gold lines of the first offer are reported
// as one sum, 100 + 11 = 111; the other 500 come from the second offer.
TEST_F(OfferRewardsTest, WaitForHomeAndComeOneAfterTheOther) {
    Configure(R"({"vybs_offer_config": {"rewards": {"sign_up": [
        {"type": "gold", "amount": 100}, {"type": "Undo Booster", "amount": 2}, {"type": "gold", "amount": 11}]}}})");
    Complete("vybs", "sign_up");
    Complete("fluent", "install");
    StartOffers();
    const int gold = Held(ItemType::Gold);
    Await(TalvexExternalOffers::Instance()->RefreshAsync());
    EXPECT_FALSE(IsPopupShown("PopupReceiveReward"));

    EnterHome();
    Run(1);
    EXPECT_EQ(Held(ItemType::Gold), gold);
    EXPECT_THAT(CollectRewards(), SizeIs(3 + 2));
    Run(10);

    EXPECT_EQ(Held(ItemType::Gold), gold + 111 + 500);
    EXPECT_EQ(Unclaimed(), 0u);
    EXPECT_EQ(CountReported("external_offer_reward_popup_shown"), 2);
    EXPECT_EQ(Reported("external_offer_reward_granted").at(0),
              nlohmann::json::parse(R"({"source": "vybs", "event_id": "sign_up", "gold": 111, "Undo_Booster": 2})"));
    EXPECT_EQ(UserProperty("rewarded_for_ext_offer"), "true");
}

// The gold line alone would be valid, but nothing is paid. The acknowledgement still goes out, so
// the backend does not offer the same reward again, and no marker claims that it was granted.
TEST_F(OfferRewardsTest, OneThatTheGameDoesNotKnowIsOnlyAcknowledged) {
    Configure(R"({"vybs_offer_config": {"rewards": {"sign_up": [
        {"type": "gold", "amount": 100}, {"type": "diamonds", "amount": 2}]}}})");
    Complete("vybs", "sign_up");
    EnterHome();
    StartOffers();
    Run(3);
    EXPECT_THAT(Errors(), ElementsAre("reward_config_missing"));
    EXPECT_EQ(Unclaimed(), 0u);
    EXPECT_FALSE(IsMarked() || IsPopupShown("PopupReceiveReward"));
}

// Home is never entered here. After about half a minute without a popup the reward is paid anyway
// and marked as usual.
TEST_F(OfferRewardsTest, WithoutAPopupItIsGrantedUnseen) {
    Top().popupReceiveReward().GetNode().Destroy();
    Complete("vybs", "sign_up");
    StartOffers();
    const int gold = Held(ItemType::Gold);
    Skip(31);
    EXPECT_THAT(Errors(), ElementsAre("reward_popup_unavailable"));
    EXPECT_EQ(Held(ItemType::Gold), gold + 1000);
    EXPECT_TRUE(IsMarked());
}

TEST_F(OfferRewardsTest, NothingIsMarkedOrAcknowledgedUntilTheSaveIsWritten) {
    Complete("vybs", "sign_up");
    StartOffers();
    const int gold = Held(ItemType::Gold);
    // Only writes of the save file fail; the prefs could still be written. That makes a marker set
    // too early visible.
    Files::InjectFaults([](Files::WriteStep, const Files::Path& path) { return path == SaveController::SavePath(); });
    EnterHome();
    CollectRewards();
    Await(TalvexExternalOffers::Instance()->RefreshAsync());
    Run(6);
    EXPECT_FALSE(IsMarked());
    EXPECT_EQ(Unclaimed(), 1u);

    // An empty function clears the fault. The grant is then saved and acknowledged within 6
    // seconds without another popup.
    Files::InjectFaults({});
    Run(6);
    EXPECT_EQ(Unclaimed(), 0u);
    // Ending the game abruptly shows that gold and marker are on disk and not just in memory.
    Kill();
    Launch();
    EXPECT_TRUE(IsMarked());
    EXPECT_EQ(Held(ItemType::Gold), gold + 1000);
}

// The grant's own save fails, so the items exist only in memory until some other save includes
// them. That save must carry the marker along, or the next run would pay the reward again.
TEST_F(OfferRewardsTest, WhicheverSaveFirstHoldsTheGrantMarksIt) {
    struct Way {
        const char* source;
        const char* eventId;
        int gold;
        /// Ends the run after the grant's own save has failed and the fault has cleared.
        std::function<void()> end;
    };
    const Way ways[] = {
        // A pause writes the save, and the system then ends the game in the background.
        {"vybs", "sign_up", 1000,
         [this] {
             Away(1);
             Kill();
         }},
        {"fluent", "install", 500, [this] { Quit(); }},
    };
    for (const auto& [source, eventId, reward, end] : ways) {
        Complete(source, eventId);
        StartOffers();
        // Read before home is entered, and so before the grant can add to it.
        const int gold = Held(ItemType::Gold);
        Files::InjectFaults(
            [](Files::WriteStep, const Files::Path& path) { return path == SaveController::SavePath(); });
        EnterHome();
        CollectRewards();
        Files::InjectFaults({});
        end();

        Launch();
        const std::string rewardId = Talvex::ExternalOffers::OfferKey(source, eventId);
        // Checked before the offers start again, so the marker must come from loading the save and
        // not from a new grant.
        EXPECT_EQ(Prefs::GetInt(OfferRewardGranter::MarkerOf(rewardId)), 1) << rewardId;
        EXPECT_EQ(Held(ItemType::Gold), gold + reward) << rewardId;
        StartOffers();
        EnterHome();
        Run(6);
        EXPECT_FALSE(IsPopupShown("PopupReceiveReward")) << rewardId;
        EXPECT_EQ(Held(ItemType::Gold), gold + reward) << rewardId;
        EXPECT_EQ(Unclaimed(), 0u) << rewardId;
        // Gives the next way a fresh run without this one's marker and gold.
        Relaunch();
    }
}

}  // namespace
}  // namespace frellow
