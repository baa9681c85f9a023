/*
 * Pays by ad or by ticket on several screens and checks that the player is charged and rewarded
 * once, even when a button is tapped twice. PayingTest runs for every Payer: Open brings up the
 * screen's buttons, a test pays, Payouts counts what came, and ExpectTableRunning makes sure that
 * the game was let go. Payouts comes before ExpectTableRunning, since it waits for the payment and
 * collects the reward popup.
 */
#include <vector>

#include <gmock/gmock.h>

#include "economy/payment/multi_button.h"
#include "economy/payment/popup_choose_currency.h"
#include "economy/rewards/popup_offline_reward.h"
#include "economy/shop/popup_shop.h"
#include "economy/skins/popup_theme.h"
#include "economy/skins/popup_unlock_new_ace_card.h"
#include "engine/core/time.h"
#include "foundation/records/item_type.h"
#include "foundation/records/price_info.h"
#include "foundation/save/save_controller.h"
#include "tests/economy/support/economy_test.h"
#include "ui/kit/kit.h"
#include "ui/popups/base_popup.h"

namespace frellow {
namespace {

/// A screen on which the player pays with an ad or a ticket, and how often it has paid out.
enum class Payer { Booster, FreeGold, SkinPicker, NewAces, OfflineReward };

class PayingTest : public EconomyTest, public testing::WithParamInterface<Payer> {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StartServices();
        // More than one, so that a second charge would show.
        HoldTickets(3);
        Deal();
    }

    /// Does nothing when the buttons are still there.
    void Open() {
        if (CanPress("Ticket")) return;
        switch (GetParam()) {
            case Payer::Booster: Press("Shuffle"); break;
            case Payer::FreeGold: Press("GoldBar"); break;
            case Payer::SkinPicker:
                Top().popupTheme().Show();
                Frames(2);
                Press("Fish");
                break;
            case Payer::NewAces:
                EconomyCalls().level = 3;
                Top().popupUnlockNewAceCard().Show([](bool) {});
                break;
            // Naming the base class calls its Show even where the popup has one of its own.
            case Payer::OfflineReward: Top().popupOfflineReward().BasePopup::Show(); break;
        }
        WaitForOpening();
    }

    int Payouts() {
        Run(2);
        // This screen is counted by its report, the others by what they grant.
        if (GetParam() == Payer::OfflineReward) return CountReported("offline_earnings_claim");
        const int shown = IsPopupShown("PopupReceiveReward") ? static_cast<int>(CollectRewards().size()) : 0;
        Run(1);
        // One payout is one shuffle, 100 gold or one ace set, so the sum is the number of payouts,
        // and the player must have been shown as many rewards.
        const int granted = Held(ItemType::Shuffle_Booster) + Held(ItemType::Gold) / 100 +
                            static_cast<int>(PlayerSave().unlockedAceCards.size());
        EXPECT_EQ(granted, shown);
        return granted;
    }

    void ExpectTableRunning() {
        if (CanPress("Close")) Press("Close");
        EXPECT_FALSE(Table().IsPaused());
        EXPECT_FALSE(Table().IsBlocked());
        EXPECT_EQ(Time::Scale(), 1);
    }
};

TEST_P(PayingTest, ADoubleTapOnTheTicketPaysOnce) {
    Open();
    DoublePress("Ticket");
    Press("Ad");
    Run(1);
    // Nothing is charged yet after a second, and the ad pressed in between must not pay as well.
    EXPECT_EQ(Held(ItemType::AdsTicket), 3);

    EXPECT_EQ(Payouts(), 1);
    EXPECT_EQ(Held(ItemType::AdsTicket), 2);
    EXPECT_EQ(CountReported("rv_clicked"), 1);
    ExpectTableRunning();
}

TEST_P(PayingTest, ADoubleTapOnTheAdPaysOnce) {
    Open();
    DoublePress("Ad");
    WatchAd();
    EXPECT_EQ(Payouts(), 1);
    EXPECT_EQ(Held(ItemType::AdsTicket), 3);
    EXPECT_EQ(CountReported("rv_clicked"), 1);
    ExpectTableRunning();
}

TEST_P(PayingTest, AnAdClosedEarlyPaysNothingAndLeavesEverythingWorking) {
    Open();
    Press("Ad");
    CloseAdEarly();
    EXPECT_EQ(Payouts(), 0);
    // Where the shop stays open after the failed ad it keeps the table paused; where no shop is
    // shown, the table must run.
    EXPECT_EQ(Table().IsPaused(), IsPopupShown("PopupShop"));

    Open();
    Press("Ad");
    WatchAd();
    EXPECT_EQ(Payouts(), 1);
    ExpectTableRunning();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, PayingTest,
                         testing::Values(Payer::Booster, Payer::FreeGold, Payer::SkinPicker, Payer::NewAces,
                                         Payer::OfflineReward));

using TicketTest = EconomyTest;

TEST_F(TicketTest, WithoutOneTheButtonLeadsToTheBundlesAndBackToTheTable) {
    HoldTickets(0);
    Deal();
    Press("Shuffle");
    WaitForOpening();
    Press("Ticket");
    Run(1);
    // The shop replaces the booster offer, and the table stays paused until the shop closes too.
    EXPECT_THAT(ShownPopups(), testing::ElementsAre("PopupShop"));
    EXPECT_TRUE(CanPress("Buy_huge_skip_bundle"));
    EXPECT_TRUE(Table().IsPaused());

    Press("Close");
    EXPECT_FALSE(Table().IsPaused());
}

TEST_F(TicketTest, ClosingThePopupCallsOffATicketOnItsWay) {
    HoldTickets(1);
    Top().popupShop().Show();
    WaitForOpening();
    Press("Ticket");
    // Closes before the ticket is charged, which takes a moment, so it is kept.
    Press("Close");
    Run(2);
    EXPECT_EQ(Held(ItemType::AdsTicket), 1);
    EXPECT_THAT(ShownPopups(), testing::IsEmpty());
}

TEST_F(TicketTest, NoneIsOfferedOnTheFirstLevels) {
    Hold(ItemType::AdsTicket, 5);
    Deal();
    EXPECT_FALSE(CanPress("TicketBar"));
    Press("Shuffle");
    WaitForOpening();
    // Five are held, yet neither the bar nor the button is offered.
    EXPECT_FALSE(CanPress("Ticket"));

    // No ad is ready either.
    Press("Ad");
    EXPECT_FALSE(Table().IsPaused());

    Top().popupShop().Show();
    // Not merely disabled: no such node exists.
    EXPECT_EQ(Scenes::Root().Find("Buy_small_skip_bundle"), nullptr);
}

TEST_F(TicketTest, TheTwoWayButtonPrefersATicket) {
    Node& canvas = Kit::CreateCanvas("Screen", CanvasOrder::kHud);
    std::vector<PriceInfo::Currency> paid;
    // Without a ticket the button pays with an ad, with one it takes the ticket, and the double
    // press still pays once.
    for (const int tickets : {0, 1}) {
        HoldTickets(tickets);
        AddMultiButton(canvas, "Pay", "free").AddListener([&](PriceInfo::Currency currency) {
            paid.push_back(currency);
        });
        Run(1);
        tickets > 0 ? DoublePress("Pay") : Press("Pay");
        Run(2);
        // Removes the button, or the next round would have two called Pay.
        canvas.DestroyChildren();
    }
    EXPECT_THAT(paid, testing::ElementsAre(PriceInfo::Currency::ads, PriceInfo::Currency::adsTicket));
}

using CurrencyChoiceTest = EconomyTest;

TEST_F(CurrencyChoiceTest, SellsForGemsOrForAnAd) {
    using Currency = PriceInfo::Currency;
    StartServices();
    Hold(ItemType::Gem, 12);
    std::vector<PriceInfo> paid;
    const auto open = [&] {
        Top().Popup<PopupChooseCurrency>().ShowBooster(BoosterType::Hint,
                                                       [&](PriceInfo price) { paid.push_back(price); });
        WaitForOpening();
    };

    open();
    Press("Gems");
    open();
    // The early close pays nothing and leaves the popup open, so the same button can be pressed
    // again.
    DoublePress("Ad");
    CloseAdEarly();
    Run(2);
    Press("Ad");
    WatchAd();
    EXPECT_THAT(paid, testing::ElementsAre(PriceInfo{Currency::gem, 10}, PriceInfo{Currency::ads, 1}));
    // 12 - 10 = 2, so the ad took no gems.
    EXPECT_EQ(Held(ItemType::Gem), 2);
}

}  // namespace

}  // namespace frellow
