/*
 * Plays the booster buttons, their offers and tutorials and the currency counters on a table.
 * EachBoosterTest runs once for each of five boosters: its SetUp lays out the board, then a test
 * gives boosters, gold or a ticket, presses the button and checks stock, table and reports. The
 * BoostersTest cases cover what differs between the buttons. Many effects take time, so Run,
 * Frames or WaitForOpening often stands between a press and its check.
 */
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "economy/boosters/booster_button.h"
#include "economy/boosters/popup_buy_booster.h"
#include "economy/boosters/popup_tutorial_stuck.h"
#include "economy/counters/currency_bar_item.h"
#include "economy/counters/wallet_bars.h"
#include "foundation/records/item_type.h"
#include "foundation/save/save_controller.h"
#include "solitaire/boosters/shuffle_card_manager.h"
#include "solitaire/hints/hint_manager.h"
#include "tests/economy/support/economy_test.h"
#include "tests/solitaire/support/boards.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

class BoostersTest : public EconomyTest {
protected:
    /// The red four can go onto the black five.
    static Solitaire::Board BoardWithAMove() { return {.columns = {"-9c 4h", "-8c 5s", "-7c Kd"}}; }

    // Looks the button up on the present table at each call, so do not keep the reference over a
    // new deal.
    static BoosterButton& ButtonOf(BoosterType booster) {
        return *Table().bottomBar->Find(NameOf(booster))->Get<BoosterButton>();
    }

    void Draw() {
        Tap(Table().StockSnapManager().GetNode());
        Run(1);
    }
};

/// Starts on a board on which every booster has something to do.
class EachBoosterTest : public BoostersTest, public testing::WithParamInterface<BoosterType> {
protected:
    // Two draws and one undo leave one card on the talon, with one step to take back and one to
    // repeat. The ticket is there for the offer.
    void SetUp() override {
        BoostersTest::SetUp();
        StartServices();
        HoldTickets(1);
        Resume(BoardWithAMove());
        Draw();
        Draw();
        Table().Undo();
        Run(1);
        // The bar's restart button only counts.
        ButtonOf(BoosterType::Restart).onlyShowRemain = false;
    }

    static int Remaining() { return Saves().GetBoosterRemain(GetParam()); }

    // Expects one booster as the whole reward, so it fits tests that start with none, and a table
    // that runs again.
    void ExpectOneWon() {
        EXPECT_THAT(CollectRewards(), testing::ElementsAre(name + " +1"));
        EXPECT_EQ(Remaining(), 1);
        EXPECT_FALSE(Table().IsPaused());
    }

    const std::string name = NameOf(GetParam());
};

TEST_P(EachBoosterTest, IsUsed) {
    Saves().AddBooster(2, GetParam());
    Press(name);
    switch (GetParam()) {
        case BoosterType::Hint: EXPECT_TRUE(Solitaire::HintManager::Instance()->isHinting); break;
        case BoosterType::Shuffle: EXPECT_TRUE(Solitaire::ShuffleCardManager::Instance()->isShuffling); break;
        case BoosterType::Restart: EXPECT_EQ(EconomyCalls().restarts, 1); break;
        // Undo and redo share this branch: from one card on the talon, undo leaves 0 and redo
        // makes 2.
        default: Run(1); EXPECT_EQ(Table().TalonSnapManager().GetCardCount(), GetParam() == BoosterType::Undo ? 0 : 2);
    }
    Run(1);
    EXPECT_EQ(Remaining(), 1);
    EXPECT_EQ(ButtonOf(GetParam()).remainText->Text(), "1");
    EXPECT_EQ(Reported("booster_used").at(0).at("rv_placement"), name);
    EXPECT_TRUE(Reported("booster_used").at(0).at("level_number").is_string());
}

TEST_P(EachBoosterTest, IsBoughtWithGold) {
    // The price is 200: this much is enough and ends at 0, while 199 in the next test brings the
    // ad instead.
    Hold(ItemType::Gold, 200);
    EXPECT_TRUE(ButtonOf(GetParam()).priceObject->IsActive());
    Press(name);
    ExpectOneWon();
    EXPECT_EQ(Held(ItemType::Gold), 0);
    EXPECT_EQ(CountReported("buy_booster"), 1);
}

TEST_P(EachBoosterTest, IsWonWithAnAd) {
    Hold(ItemType::Gold, 199);
    EXPECT_TRUE(ButtonOf(GetParam()).adIcon->IsActive());
    Press(name);
    WaitForOpening();
    EXPECT_TRUE(Table().IsPaused());
    EXPECT_THAT(Top().popupBuyBooster().GetNode().Find("Title")->Get<Label>()->Text(), testing::StartsWith(name));
    Press("Ad");
    WatchAd();
    ExpectOneWon();
    EXPECT_EQ(Held(ItemType::Gold), 199);
}

TEST_P(EachBoosterTest, IsWonWithATicket) {
    Press(name);
    WaitForOpening();
    Press("Ticket");
    ExpectOneWon();
    EXPECT_EQ(Held(ItemType::AdsTicket), 0);
}

INSTANTIATE_TEST_SUITE_P(All, EachBoosterTest,
                         testing::Values(BoosterType::Undo, BoosterType::Redo, BoosterType::Shuffle, BoosterType::Hint,
                                         BoosterType::Restart),
                         [](const auto& info) { return NameOf(info.param); });

TEST_F(BoostersTest, AnEmptyButtonThatDoesNotSellLeadsElsewhere) {
    // With the ad turned off, the undo button shows its price and the press leads to the shop.
    Config().canWatchAdUndo = 0;
    Resume(BoardWithAMove());
    Draw();
    Press("Restart");
    EXPECT_EQ(EconomyCalls().restartWarnings, 1);

    EXPECT_TRUE(ButtonOf(BoosterType::Undo).priceObject->IsActive());
    Press("Undo");
    EXPECT_TRUE(IsPopupShown("PopupShop"));
}

TEST_F(BoostersTest, ClosingTheOfferResumesTheTable) {
    Resume(BoardWithAMove());
    Press("Hint");
    WaitForOpening();
    Press("Close");
    EXPECT_FALSE(Table().IsPaused());
}

TEST_F(BoostersTest, TheRestartButtonPulsesWhileAWonDealIsNotPaused) {
    Deal();
    const Node& restart = ButtonOf(BoosterType::Restart).GetNode();
    const auto largest = [&] {
        float scale = 0;
        // The scale is never below 0, so the condition stays false and RunUntil goes on to its
        // limit while the largest scale seen is recorded.
        RunUntil([&] { return (scale = std::max(scale, restart.Scale().x)) < 0; }, 1);
        return scale;
    };
    EXPECT_FLOAT_EQ(largest(), 1);

    Table().SetGameState(Solitaire::GameManager::GameStates::WON_PLAYING);
    EXPECT_GT(largest(), 1.1f);

    Table().SetPaused(true);
    // Lets the scale fall back first, since one leftover large frame would count as the largest.
    Frames(2);
    EXPECT_FLOAT_EQ(largest(), 1);
}

TEST_F(BoostersTest, WithoutAHintTheNoticeOffersTheShuffleAndNoHintIsSpent) {
    Hold(ItemType::Hint_Booster, 1);
    Hold(ItemType::Shuffle_Booster, 1);
    // The top cards are four kings and three twos. No two goes onto a king or another two, no
    // column is empty for a king, and the aces are buried, so there is nothing to hint at.
    Resume({.columns = {"-Ah -Ad -Ac -As Kh", "-Qc -Qs -Qh -Qd Kd", "Kc", "Ks", "-3h -3d 2h", "-3c 2d", "-3s -2s 2c"}});
    Press("Hint");
    WaitForOpening();
    EXPECT_EQ(Held(ItemType::Hint_Booster), 1);

    Press("NoticeShuffle");
    EXPECT_EQ(Held(ItemType::Shuffle_Booster), 0);
    EXPECT_FALSE(Shows("No useful move"));
}

TEST_F(BoostersTest, TheBubbleShowsOnceAndTakesTheFirstTap) {
    Hold(ItemType::Hint_Booster, 1);
    EconomyCalls().level = 2;
    Deal();
    Run(1);
    EXPECT_TRUE(Shows("A hint shows"));
    // The bubble takes this press, so the hint is still held afterwards.
    Press("Hint");
    Run(0.5);
    EXPECT_FALSE(Shows("A hint shows"));
    EXPECT_EQ(Held(ItemType::Hint_Booster), 1);

    // The same level again: the save already lists it, so no bubble comes.
    Deal();
    Run(1);
    EXPECT_FALSE(Shows("A hint shows"));

    // The buttons of the earlier tables are gone, and must not answer for this one.
    EconomyCalls().level = 3;
    Deal();
    Run(9);
    EXPECT_TRUE(Shows("A shuffle mixes"));
    // This bubble goes by itself, without a tap.
    Run(2.5);
    EXPECT_FALSE(Shows("A shuffle mixes"));
    EXPECT_THAT(PlayerSave().levelShowedTutorial, testing::ElementsAre(2, 3));
}

TEST_F(BoostersTest, TheStuckTutorialIsFreeAndOnlyCountsWhenTaken) {
    Resume(BoardWithAMove());
    int closings = 0;
    // The check at the top of the second round proves that Close left the tutorial unmarked, while
    // TryBooster marks it. Both run the callback.
    for (const char* button : {"Close", "TryBooster"}) {
        EXPECT_FALSE(PlayerSave().showedTutorialStuck_Hint);
        PopupTutorialStuck::OfTable().Show(BoosterType::Hint, [&] { ++closings; });
        Frames(2);
        Press(button);
    }
    EXPECT_EQ(closings, 2);
    EXPECT_TRUE(PlayerSave().showedTutorialStuck_Hint);
    EXPECT_TRUE(Solitaire::HintManager::Instance()->isHinting);
    // The hint runs although none is held.
    EXPECT_EQ(Held(ItemType::Hint_Booster), 0);
}

TEST_F(BoostersTest, TheGoldCounterCountsUpWithAtMostThreeChinks) {
    Hold(ItemType::Gold, 100);
    Deal();
    const Label& text = *Scenes::Find<GoldBar>()->currencyBarItem->animValueText->targetText;
    Saves().AddItem(ItemType::Gold, 200);
    Frames(4);
    // Four frames in, the text is still between the old 100 and the new 300.
    EXPECT_THAT(std::stoi(text.Text()), testing::AllOf(testing::Gt(100), testing::Lt(300)));
    Run(1);
    EXPECT_EQ(text.Text(), "300");

    Saves().MinusItem(ItemType::Gold, 250);
    Run(1);
    EXPECT_EQ(text.Text(), "50");
    // Counts the chinks of the gain and the loss together.
    EXPECT_EQ(TimesPlayed("claim_coin"), 3);
}

TEST_F(BoostersTest, AGoalCounterShowsItsShareOfTheTotal) {
    CardBarItem& bar = AddCardBar(Kit::CreateCanvas("Goal", CanvasOrder::kHud), "Bar");
    bar.total = 8;
    Hold(ItemType::Gem, 3);
    bar.SetResourceType(ItemType::Gem);
    EXPECT_EQ(bar.fillImage->Text().Text(), "3/8");
    EXPECT_FLOAT_EQ(bar.fillImage->Value(), 0.375f);
}

}  // namespace

}  // namespace frellow
