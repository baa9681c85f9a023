/*
 * Buys products through the shop and the popups, then compares the player's whole holdings, the
 * ad-free time, the events sent and the saved purchases with what each sale should give. A table
 * of sales drives one parameterized test that buys, collects the rewards, restarts the game and
 * checks again. The single tests after it take what the table can't express: a failing or slow
 * store, repeated grants, time running out and offers paid with gems or ads. The shared fixture
 * starts with no tickets and no lives, so holdings can be compared exactly and not just by what
 * was added.
 */
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "economy/no_ads/no_ads_controller.h"
#include "economy/no_ads/popup_no_ads.h"
#include "economy/no_ads/popup_no_ads_24_hours.h"
#include "economy/no_ads/remove_ad_button.h"
#include "economy/packs/popup_halloween_bundle.h"
#include "economy/packs/popup_offer.h"
#include "economy/packs/popup_offer_pack.h"
#include "economy/shop/iap_controller.h"
#include "economy/shop/popup_shop.h"
#include "economy/shop/shop_row_item_ui.h"
#include "economy/shop/special_rows.h"
#include "foundation/core/date_time_helper.h"
#include "foundation/records/item_type.h"
#include "foundation/records/price_info.h"
#include "foundation/records/shop_pack_id.h"
#include "foundation/save/save_controller.h"
#include "services/ads/ad_helper.h"
#include "tests/economy/support/economy_test.h"
#include "ui/kit/kit.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using enum ItemType;
using testing::ElementsAre;
using Holdings = std::map<ItemType, int>;

constexpr int kDay = 24 * 60 * 60;
// Stands in for a number of days when ads are gone for good, so one int can hold both kinds of
// result.
constexpr int kForEver = -1;

class ProductsTest : public EconomyTest {
protected:
    // Tickets and lives are emptied because Everything() reports the whole stock; a starting
    // amount would appear in each comparison. HoldTickets(0) also raises the highest level to the
    // one where tickets start.
    void SetUp() override {
        EconomyTest::SetUp();
        StartServices();
        HoldTickets(0);
        Hold(Stamina_Classic, 0);
    }

    // Kinds held at zero are left out, so a sale lists just what it grants and an empty map means
    // that nothing is held.
    static Holdings Everything() {
        Holdings held;
        for (const ItemType item : ValuesOf<ItemType>()) {
            if (Held(item) != 0) held[item] = Held(item);
        }
        return held;
    }

    // Rounds to the nearest day, because some seconds pass between buying and checking. A week
    // bought 5 seconds ago has 604795 seconds left; adding 43200 and dividing by 86400 gives 7,
    // where plain division would give 6. Removal for ever is asked first, since it has no
    // meaningful expiry to count from.
    static int AdFreeDays() {
        if (NoAdsController::IsNoAdsForever()) return kForEver;
        const auto left = PlayerSave().noAdData.noAdExpiredTime - DateTimeHelper::Instance()->GetTimeNowAsTimeStamp();
        return NoAdsController::IsNoAds() ? static_cast<int>((left + kDay / 2) / kDay) : 0;
    }

    // Returns once the loading popup is gone, whether the purchase went through or not, so callers
    // must check the outcome themselves. The ASSERT leaves this helper but not the test that
    // called it.
    void Buy(std::string_view button) {
        WaitForOpening();
        Press(button);
        ASSERT_TRUE(RunUntil([] { return !IsPopupShown("PopupLoading"); }, 2));
    }
};

struct Sale {
    std::string name;
    // A view that doesn't own its text, so it must point at an id that outlives the table.
    std::string_view product;
    /// A row of the shop, unless `open` shows another seller.
    std::string button;
    // The complete holdings expected after the sale, compared with Everything().
    Holdings grants;
    // Zero means that no reward popup is expected, and the test then skips CollectRewards(), which
    // would record a failure if none came up.
    std::size_t rewardsShown = 0;
    int adFreeDays = 0;
    // A plain function pointer, so the lambdas in the table can't capture; they get the canvas as
    // an argument.
    void (*open)(TopCanvas&) = nullptr;
};

// GoogleTest finds this by argument-dependent lookup and prints the sale's name in place of its
// raw bytes.
void PrintTo(const Sale& sale, std::ostream* out) {
    *out << sale.name;
}

// Leaves `open` null, which sends the test to the shop, and derives the button from the pack:
// gold_bundle is bought with "Buy_gold_bundle".
Sale Row(ShopPackId pack, Holdings grants, std::size_t rewardsShown = 1, int adFreeDays = 0) {
    return {NameOf(pack), IAPController::GetIapPackId(pack), "Buy_" + NameOf(pack), grants, rewardsShown, adFreeDays};
}

// The same product may show a different number of rewards depending on the seller. Removal for
// ever grants four kinds of item; its shop row and its offer show five rewards, because "No ads"
// is listed too, while the no-ads popup shows four.
std::vector<Sale> Sales() {
    using enum ShopPackId;
    using Iap = IAPController;
    const Holdings bonus{{Gold, 1000}, {Hint_Booster, 5}, {Shuffle_Booster, 5}, {Undo_Booster, 5}};
    const Holdings three{{Hint_Booster, 10}, {Shuffle_Booster, 10}, {Undo_Booster, 10}};
    const Holdings treats{{Gold, 2000}, {Hint_Booster, 13}, {AdsTicket, 13}};
    const auto noAds = [](TopCanvas& top) { top.popupNoAds().Show(); };
    return {
        Row(no_ads_forever, bonus, 5, kForEver),
        Row(restart_bundle, {{Restart_Booster, 10}}),
        Row(shuffle_bundle, {{Shuffle_Booster, 10}}),
        Row(undo_bundle, {{Undo_Booster, 10}}),
        Row(hint_bundle, {{Hint_Booster, 10}}),
        Row(gold_bundle, {{Gold, 1000}}),
        Row(three_of_a_kind_bundle, three, 3),
        Row(small_skip_bundle, {{AdsTicket, 10}}),
        Row(big_skip_bundle, {{AdsTicket, 30}}),
        Row(huge_skip_bundle, {{AdsTicket, 75}}),
        Row(no_ads_24h, {}, 1, 1),
        {"popup_for_ever", Iap::noads_id, "BuyForever", bonus, 4, kForEver, noAds},
        {"popup_week", Iap::noads_7days, "BuyWeek", {}, 0, 7, noAds},
        {"popup_day", Iap::noads_24hour, "Buy", {}, 0, 1, [](TopCanvas& top) { top.popupNoAds24Hours().Show(); }},
        {"halloween", Iap::halloween_bundle, "Buy", treats, 4, 7, [](TopCanvas& top) { top.popupHalloween().Show(); }},
        {"offer_for_ever", Iap::noads_id, "Buy", bonus, 5, kForEver,
         [](TopCanvas& top) { top.popupOfferPack().Show(no_ads_forever); }},
        {"offer_three", Iap::three_of_a_kind_bundle, "Buy", three, 3, 0,
         [](TopCanvas& top) { top.popupOfferPack().Show(three_of_a_kind_bundle); }},
        // The item API counts no unlimited lives, so the purchase shows them and changes no holding.
        {"offer_lives",
         Iap::unlimited_stamina_classic,
         "Buy",
         {},
         1,
         0,
         [](TopCanvas& top) { top.popupOfferPack().Show(unlimited_stamina_classic); }},
    };
}

class SaleTest : public ProductsTest, public testing::WithParamInterface<Sale> {};

// Checks the grant twice, before and after a restart, so that a reward saved too late or paid
// again on launch shows up as a difference.
TEST_P(SaleTest, GrantsOnceAndSurvivesAKill) {
    const Sale& sale = GetParam();
    sale.open ? sale.open(Top()) : OpenShopAt(sale.button);
    Buy(sale.button);

    if (sale.rewardsShown > 0) {
        EXPECT_EQ(CollectRewards().size(), sale.rewardsShown);
    }
    // The shop stays open after a sale, while the other sellers must have closed themselves.
    EXPECT_EQ(ShownPopups(), sale.open ? std::vector<std::string>() : std::vector<std::string>{"PopupShop"});
    EXPECT_EQ(Everything(), sale.grants);
    EXPECT_EQ(CountEvents("store", "purchase"), 1);
    EXPECT_NE(IAPController::GetIapPackPriceString(sale.product), "");

    Kill();
    Launch();
    EXPECT_EQ(Everything(), sale.grants);
    EXPECT_EQ(AdFreeDays(), sale.adFreeDays);
    // Exactly one entry is expected, so a purchase recorded twice fails as surely as one not
    // recorded.
    EXPECT_THAT(PlayerSave().purchasedPackId, ElementsAre(sale.product));
    // Both sides are bools: the flag must be set by the Halloween product and stay clear for the
    // others.
    EXPECT_EQ(PlayerSave().halloweenBundleData.isBought, sale.product == IAPController::halloween_bundle);
}

// GoogleTest builds the table before any SetUp() runs, so Sales() can't rely on services or a
// save. The names become part of the test names and must be unique.
INSTANTIATE_TEST_SUITE_P(EveryProduct, SaleTest, testing::ValuesIn(Sales()),
                         [](const auto& info) { return info.param.name; });

TEST_F(ProductsTest, UnlimitedLivesHaveNoRowInTheShop) {
    Top().popupShop().Show();
    for (const ShopRowItemUi* row : Top().popupShop().shopTabController->shopRows) {
        EXPECT_NE(row->Item().shopPackId, ShopPackId::unlimited_stamina_classic);
    }
}

// Applies the same product twice without the store. The bonus gold stays at 1000 and the
// first-purchase event at one, while the event of the product itself counts both times.
TEST_F(ProductsTest, TheBonusAndTheFirstPurchaseCountOnce) {
    for (int time = 0; time < 2; ++time) IAPController::ApplyIap(IAPController::noads_id, {}, true, {});
    Run(1);
    EXPECT_EQ(Held(Gold), 1000);
    EXPECT_EQ(CountAttributed("no_ads_IAP"), 2);
    EXPECT_EQ(CountAttributed("FTD_IAP"), 1);
}

// After a refusal the same button must still work. The double tap then falls while the delayed
// store is busy, and has to end in one purchase, one reward and one report.
TEST_F(ProductsTest, ASlowStoreSellsOnceAndAFailingOneNothing) {
    SetFault("store", Fault::Fail());
    OpenShopAt("Buy_gold_bundle");
    Buy("Buy_gold_bundle");
    EXPECT_EQ(Held(Gold), 0);
    EXPECT_EQ(Toast(), "The purchase did not go through.");

    SetFault("store", Fault::Late(1));
    DoublePress("Buy_gold_bundle");
    EXPECT_THAT(CollectRewards(), ElementsAre("Gold +1000"));
    // Gives a second purchase time to arrive before the gold is counted.
    Run(2);
    EXPECT_EQ(Held(Gold), 1000);
    EXPECT_EQ(CountReported("buy_iap_pack_gold_bundle"), 1);
    EXPECT_EQ(CountAttributed("general_IAP"), 1);
}

// Neither pack may reach the store: the popup stays open with the failure message, nothing is
// saved or reported, and one line is logged for each of the two.
TEST_F(ProductsTest, APackThatIsNoProductIsNeverBought) {
    for (const ShopPackId pack : {ShopPackId::None, ShopPackId::halloween}) {
        Top().popupOfferPack().Show(pack);
        Buy("Buy");
        EXPECT_EQ(Toast(), "The purchase did not go through.") << NameOf(pack);
        EXPECT_TRUE(IsPopupShown("PopupOfferPack"));
        Top().popupOfferPack().Hide();
    }
    EXPECT_EQ(CountEvents("store", "purchase"), 0);
    EXPECT_EQ(CountReported("buy_iap_pack_None") + CountReported("buy_iap_pack_halloween"), 0);
    EXPECT_THAT(PlayerSave().purchasedPackId, testing::IsEmpty());
    EXPECT_EQ(Logged("[IAPController] Nothing was bought: "), 2);
}

TEST_F(ProductsTest, RemovingAdsTakesItsRowsOutOfTheShop) {
    OpenShopAt("Buy_no_ads_forever");
    Buy("Buy_no_ads_forever");
    EXPECT_THAT(CollectRewards(), ElementsAre("No ads", "Gold +1000", "Hint +5", "Shuffle +5", "Undo +5"));
    for (const ShopRowItemUi* row : Top().popupShop().shopTabController->shopRows) {
        // Comparing two bools with NE demands that exactly one is true: a row is either visible or
        // a no-ads row, never both or neither.
        EXPECT_NE(row->GetNode().IsActive(), NameOf(row->Item().shopPackId).starts_with("no_ads"));
    }
}

// With 3 days left a week makes 10. With the expiry 20 days in the past the week counts from now
// and makes 7, not -13.
TEST_F(ProductsTest, TimedRemovalExtendsFromTheLaterOfNowAndItsExpiry) {
    std::int64_t& expiry = PlayerSave().noAdData.noAdExpiredTime;
    for (const auto& [daysLeft, daysAfter] : {std::pair{3, 10}, {-20, 7}}) {
        expiry = DateTimeHelper::Instance()->GetTimeNowAsTimeStamp() + daysLeft * kDay;
        Saves().AddItem(No_Ad_7_days, 1);
        EXPECT_EQ(AdFreeDays(), daysAfter);
    }
    Run(1);
    // Adding the item is a grant and no purchase, so no purchase may be reported.
    EXPECT_EQ(CountReported("buy_no_ads_7days"), 0);
}

TEST_F(ProductsTest, TheRemoveAdsButtonReturnsWhenTheTimeIsUp) {
    AddRemoveAdButton(Kit::CreateCanvas("Home", CanvasOrder::kHud));
    int endings = 0;
    NoAdsController::Instance()->onDeActiveNoAds.Connect(owner, [&] { ++endings; });
    Frames(2);
    Press("RemoveAds");
    Buy("BuyWeek");
    EXPECT_FALSE(CanPress("RemoveAds"));

    // One second past the week, so that the time is really over when the button is looked for.
    Away(7 * kDay + 1);
    Run(11);
    EXPECT_TRUE(CanPress("RemoveAds"));
    EXPECT_EQ(endings, 1);
}

// The settings are gaps between offers, not totals, and the last gap repeats: 3, then 3 + 5 = 8,
// then 8 + 5 = 13.
TEST_F(ProductsTest, TheDayWithoutAdsIsOfferedAfterSoManyInterstitials) {
    Config().interstitialNeedAutoPopupNoAds24Hours = {3, 5};
    std::vector<int> offeredAfter;
    for (int ad = 1; ad <= 13; ++ad) {
        AdHelper::OnInterstitialAdShow().Emit();
        if (IsPopupShown("PopupNoAds24Hours")) offeredAfter.push_back(ad);
        // Hidden after each ad, or an offer left open would be counted again for the next one.
        Top().popupNoAds24Hours().Hide();
    }
    EXPECT_THAT(offeredAfter, ElementsAre(3, 8, 13));
}

TEST_F(ProductsTest, AVipCardRemovesAdsAndShowsItsTimeUntilItExpires) {
    auto& row = Kit::CreateCanvas("List", CanvasOrder::kHud).Spawn<VipCardShopRow>("Row");
    Saves().PurchaseVipCard(ShopPackId::no_ads_24h);
    row.Load(*Wares().GetShopItemData(ShopPackId::no_ads_24h), {});
    Run(1.5);
    EXPECT_TRUE(NoAdsController::IsNoAds());
    // Leaves out the last digit, so the check holds for any second from 50 to 59.
    EXPECT_TRUE(Shows("00:59:5"));
    EXPECT_FALSE(CanPress("Buy_no_ads_24h"));

    Away(FoundationCalls().vipCardSeconds);
    EXPECT_FALSE(NoAdsController::IsNoAds());
}

// Showing an open popup again counts as a showing, but removing the ads closes it once, so one
// callback runs for three requests.
TEST_F(ProductsTest, TheSeasonalOfferCountsItsShowingsAndClosesOnceWhenAdsGo) {
    int closings = 0;
    for (int time = 0; time < 3; ++time) Top().popupHalloween().Show([&] { ++closings; });
    Saves().AddItem(NoAdsForever, 1);
    Run(1);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Reported("Halloween_IAP_shown").back().at("number"), "3");
}

// The rewards are 1, 10 and 100, so each digit of the final 111 tells whether that row paid
// exactly once. The gems must be gone too, since Everything() would list any that were left.
TEST_F(ProductsTest, AnOfferListSellsForGemsForAnAdAndForNothing) {
    using Currency = PriceInfo::Currency;
    auto& list = Top().Popup<PopupOffer>();
    // Keeps the list open so that all three rows can be bought in turn.
    list.hideAfterBuy = false;
    list.Show({{.priceInfo = {Currency::gem, 5}, .rewards = {{Gold, 1}}, .shopPackId = ShopPackId::gold_bundle},
               {.priceInfo = {Currency::ads}, .rewards = {{Gold, 10}}, .shopPackId = ShopPackId::hint_bundle},
               {.priceInfo = {Currency::free}, .rewards = {{Gold, 100}}, .shopPackId = ShopPackId::undo_bundle}});
    // One gem short of the price, which must bring up the prompt and give no gold.
    Hold(Gem, 4);
    Buy("Buy_gold_bundle");
    EXPECT_TRUE(IsPopupShown("PopupPromptGem"));
    Buy("Ok");

    Hold(Gem, 5);
    Buy("Buy_gold_bundle");
    CollectRewards();
    Press("Buy_hint_bundle");
    WatchAd();
    CollectRewards();
    Buy("Buy_undo_bundle");
    EXPECT_EQ(Everything(), (Holdings{{Gold, 111}}));
}

}  // namespace

}  // namespace frellow
