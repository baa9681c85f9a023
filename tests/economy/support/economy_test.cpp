/*
 * Builds the economy on top of the services test and gives the tests their common moves: dealing a
 * level, opening the shop at a button, tapping twice and collecting rewards. The hosts defined
 * here pass requests from the lower layers on to the actual economy controllers, so removing ads
 * or changing milestones has its full effect in a test. Hosts come first, then the economy's
 * screens, then the table and its scene. The helpers advance the game themselves until a condition
 * holds or a time limit passes.
 */
#include "tests/economy/support/economy_test.h"

#include <algorithm>

#include "economy/boosters/booster_bar.h"
#include "economy/counters/wallet_bars.h"
#include "economy/economy_scene.h"
#include "economy/host.h"
#include "economy/no_ads/no_ads_controller.h"
#include "economy/payment/popup_skip_its.h"
#include "economy/rewards/free_gold_gameplay_controller.h"
#include "economy/rewards/popup_receive_reward.h"
#include "economy/rewards/reward_item_ui.h"
#include "economy/shop/popup_shop.h"
#include "economy/skins/ace_card_preview_ui.h"
#include "engine/core/strings.h"
#include "engine/graphics/screen.h"
#include "foundation/host.h"
#include "foundation/records/ace_card_type.h"
#include "foundation/save/save_controller.h"
#include "platform/store/store.h"
#include "services/host.h"
#include "solitaire/saves/save_manager.h"
#include "solitaire/table_scene.h"
#include "tests/foundation/support/recording_foundation_host.h"
#include "tests/solitaire/support/table_test.h"
#include "ui/kit/kit.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

/// Longer than a reward takes to pop in.
constexpr double kPopInSeconds = 0.3;

// Overrides the recording host where a test needs a result and not just a note of the call. The
// overrides are private, but can be reached through the base interface.
class EconomyFoundationHost final : public RecordingFoundationHost {
    void RemoveAdsForever() override { NoAdsController::Instance()->ActiveNoAdsForever(); }
    void RemoveAdsWith(std::string_view productId) override {
        NoAdsController::Instance()->ActiveNoAds(productId, false);
    }
    void AnnounceAdsRemoved() override { NoAdsController::Instance()->onActiveNoAds.Emit(); }

    void SetProgressRewards(const std::vector<ProgressRewardElement>& rewards) override {
        ResourceController::Instance()->progressRewardData.UpdateFromJson(rewards);
    }
};

class EconomyServicesHost final : public RecordingServicesHost {
    // True if either the test's own flag or the controller says so, which lets a test remove ads
    // without a purchase.
    bool AreAdsRemoved() const override { return areAdsRemoved || NoAdsController::IsNoAds(); }
    void ShowTicketShortage() override { TopCanvas::Instance()->popupSkipticket().Show(); }
};

// The table is built first, because the booster bar, the wallet and the free gold offer all hang
// on nodes that it returns.
void BuildLevelScreen() {
    const Solitaire::TableScene table = Solitaire::BuildTable();
    AddBoosterBar(table);
    AddWallet(Kit::AddScreenColumn(table.bars), WalletScreen::Level);
    AddFreeGoldOffer(table.inGameHolder);
}

// Returns the first button of that name and throws if there is none, so a misspelt name ends the
// test with a clear message.
Node& Find(std::string_view name) {
    for (Button* button : Scenes::FindAll<Button>()) {
        if (button->GetNode().Name() == name) return button->GetNode();
    }
    throw std::logic_error("No button " + std::string(name) + " is shown.");
}

}  // namespace

// The hosts are provided before BuildEconomy(), so that whatever it asks of them while building
// already reaches these.
void EconomyTest::Assemble() {
    ServicesTest::Assemble();
    Provide<FoundationHost, EconomyFoundationHost>();
    Provide<ServicesHost, EconomyServicesHost>();
    Provide<EconomyHost, RecordingEconomyHost>();
    BuildEconomy(Top());

    Solitaire::AssembleTable();
    Scenes::Register("PlayScene", BuildLevelScreen);
}

RecordingEconomyHost& EconomyTest::EconomyCalls() {
    // A cast to a reference throws std::bad_cast if another host is in place, where a pointer
    // would come back null.
    return dynamic_cast<RecordingEconomyHost&>(Use<EconomyHost>());
}

void EconomyTest::HoldTickets(int amount) {
    int& level = PlayerSave().levelSaveData.highestLevel;
    // Tickets need a minimum level. The level is raised to it but never lowered, so a test that
    // has already set a higher one keeps it.
    level = std::max(level, Config().ads_ticket_level_start);
    Hold(ItemType::AdsTicket, amount);
}

void EconomyTest::Deal() {
    Scenes::Load("PlayScene");
    Frames();
    // Waits for the deal to finish, for at most 5 seconds. A failure leaves this helper, while the
    // calling test runs on.
    ASSERT_TRUE(RunUntil([] { return Table().IsInit() && Table().IsAtRest(); }, 5));
    Frames(2);
}

// Stores the board first, so that the scene loaded by Deal() finds a saved game to continue.
void EconomyTest::Resume(const Solitaire::Board& board) {
    Solitaire::SaveManager::Store(board.Saved(Config().GetGoalConfig(1)));
    Deal();
}

void EconomyTest::OpenShopAt(std::string_view buttonName) {
    Top().popupShop().Show();
    WaitForOpening();
    ScrollView& list = *Top().popupShop().shopTabController->scrollRect;
    // Adds the button's distance below the list to the present scroll. With the list at 500, the
    // button at 200 and no scroll yet, that is 300; if the list can scroll just 250, the clamp
    // stops it there.
    const float distance = list.Scroll() + list.GetNode().Position().y - Find(buttonName).Position().y;
    list.SetScroll(std::clamp(distance, 0.0f, list.MaxScroll()));
    Frames();
}

void EconomyTest::DoublePress(std::string_view buttonName) {
    ASSERT_TRUE(RunUntil([&] { return CanPress(buttonName); }, 1)) << buttonName;
    // The point is taken once, before the first tap. That tap may remove the button, and a second
    // Find() would then throw.
    const Vec2 point = Screen::RectOf(Find(buttonName)).Center();
    Tap(point);
    Tap(point);
}

std::vector<std::string> EconomyTest::CollectRewards() {
    PopupReceiveReward& popup = Top().popupReceiveReward();
    // An EXPECT and not an ASSERT, because this function returns a value; without a popup the loop
    // is skipped and the list comes back empty.
    EXPECT_TRUE(RunUntil([&] { return popup.IsShown(); }, 3)) << "No reward has been shown.";

    std::vector<std::string> rewards;
    // Stops after any failure in the test, so a popup that refuses to close can't keep the loop
    // running once something has failed.
    while (popup.IsShown() && !HasFailure()) {
        Run(kPopInSeconds);
        const RewardItemUi& item = *popup.GetNode().GetInChildren<RewardItemUi>();
        const Node& aces = popup.GetNode().GetInChildren<AceCardPreviewUi>()->GetNode();
        // Aces are read from their preview's label, other rewards as name and quantity, such as
        // "Gold +1". Trimming removes the space left when there is no quantity, as with "No ads".
        rewards.emplace_back(aces.IsActive() ? aces.GetInChildren<Label>()->Text()
                                             : Strings::Trim(item.nameText->Text() + " " + item.quantityText->Text()));
        Press("Collect");
        // Lets the next waiting reward take over the popup before the loop asks again whether it
        // is shown.
        Frames();
    }
    return rewards;
}

}  // namespace frellow
