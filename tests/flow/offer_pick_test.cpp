/*
 * Checks which shop pack is offered next: the entries of a fixed order come first, then a weighted
 * draw. The place in the order is kept in the save as offerShowed, so one pick affects the next
 * and the calls must be read in sequence. Entries that cannot be offered are passed over in both
 * stages, and the pick is empty if nothing remains.
 */
#include "flow/home/offer_pick.h"

#include "economy/no_ads/no_ads_controller.h"
#include "tests/economy/support/economy_test.h"

namespace frellow {
namespace {

using OfferPickTest = EconomyTest;

TEST_F(OfferPickTest, FollowsTheOrderAndThenDraws) {
    Config().First_time_offer_order = {"no_ads_forever", "gold_bundle"};
    // A weight of 0 is never drawn, so the result is certain without fixing the random seed.
    Config().Random_seed_offer = {{"undo_bundle", 0}, {"hint_bundle", 100}};
    EXPECT_EQ(PickOffer(), ShopPackId::no_ads_forever);
    EXPECT_EQ(PickOffer(), ShopPackId::gold_bundle);
    EXPECT_EQ(PickOffer(), ShopPackId::hint_bundle);
    EXPECT_EQ(PlayerSave().offerShowed, 2);

    Config().Random_seed_offer.clear();
    EXPECT_EQ(PickOffer(), std::nullopt);
}

TEST_F(OfferPickTest, NeverOffersToRemoveAdsThatAreGone) {
    NoAdsController::Instance()->ActiveNoAdsForever();
    Config().First_time_offer_order = {"no_ads_forever", "gold_bundle", "no_ads_forever"};
    Config().Random_seed_offer = {{"no_ads_forever", 70}, {"hint_bundle", 30}};
    EXPECT_EQ(PickOffer(), ShopPackId::gold_bundle);
    // The skipped first entry counts as well, so one pick moves the place from 0 to 2.
    EXPECT_EQ(PlayerSave().offerShowed, 2);
    // If the 70 percent entry could still be drawn, ten draws would miss it only about six times
    // in a million.
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(PickOffer(), ShopPackId::hint_bundle);

    Config().Random_seed_offer = {{"no_ads_forever", 100}};
    EXPECT_EQ(PickOffer(), std::nullopt);
}

TEST_F(OfferPickTest, NeverOffersTheUnlimitedLives) {
    Config().First_time_offer_order = {"unlimited_stamina_classic", "gold_bundle", "unlimited_stamina_classic"};
    Config().Random_seed_offer = {{"unlimited_stamina_classic", 70}, {"hint_bundle", 30}};
    EXPECT_EQ(PickOffer(), ShopPackId::gold_bundle);
    EXPECT_EQ(PlayerSave().offerShowed, 2);
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(PickOffer(), ShopPackId::hint_bundle);
    // Passing over the last entry took the place to 3, and the draws leave it there.
    EXPECT_EQ(PlayerSave().offerShowed, 3);
}

TEST_F(OfferPickTest, NeverOffersWhatIsNoProduct) {
    Config().First_time_offer_order = {"halloween", "None", "bogus", "gold_bundle"};
    Config().Random_seed_offer = {{"halloween", 50}, {"None", 50}};
    EXPECT_EQ(PickOffer(), ShopPackId::gold_bundle);
    EXPECT_EQ(PickOffer(), std::nullopt);
}

}  // namespace

}  // namespace frellow
