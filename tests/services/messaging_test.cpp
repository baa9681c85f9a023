/*
 * Sends campaign messages to FIAMManager and follows them to the popup, the stored campaign list,
 * the cached pictures and the button handler. A message is JSON text; its fields become a popup at
 * once and, for picture campaigns, an entry in a file that later launches load. Pictures come from
 * a loopback server, so requests can be counted and bad answers given. The fixture keeps the
 * pressed buttons and deleted campaigns in its own lists, which carry on across a relaunch. Tests
 * move the clock with Run and Away, since fading in, downloads and expiry all take time.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/files/files.h"
#include "engine/files/prefs.h"
#include "engine/files/resources.h"
#include "services/analytics/analytics_manager.h"
#include "services/messaging/campaign_media.h"
#include "services/messaging/fiam_manager.h"
#include "services/messaging/fiam_popup.h"
#include "services/messaging/utils.h"
#include "tests/platform/support/loopback_server.h"
#include "tests/services/support/services_test.h"

namespace frellow {
namespace {

using namespace Messaging;
using nlohmann::json;
using testing::ElementsAre;
namespace fs = std::filesystem;

/// Writes down each button as its action, its parameter and the campaign's rewards.
class RecordingHandler final : public Internal::IFIAMPopupHandler {
public:
    // A missing button and missing metadata get words of their own, so a plain close differs from
    // a button without an action, and a modal message from a campaign without rewards.
    void Process(const std::optional<PopupButton>& button, const std::optional<Metadata>& metadata) override {
        pressed.push_back(!button ? "none"
                                  : fmt::format("{}|{}|{}", NameOf(button->ActionType), button->ActionParam,
                                                metadata ? metadata->Rewards : "no metadata"));
    }

    std::vector<std::string> pressed;
};

class MessagingTest : public ServicesTest {
protected:
    // Both recorders are registered before the services start, so whatever the start brings about
    // is recorded too.
    void Assemble() override {
        ServicesTest::Assemble();
        FIAMPopup::RegisterHandler(handler);
        Manager().RegisterOnDeleteCampaign(
            owner, [this](const ImageOnlyPopupData& campaign) { deleted.push_back(campaign.Metadata.CampaignName); });
        StartServices();
    }

    static FIAMManager& Manager() { return *FIAMManager::Instance(); }
    static fs::path StoredFile() { return Files::DataFolder() / "stored_fiam_campaigns.json"; }
    // The width serves as the picture's identity: PictureWidth reads it back to tell which one is
    // shown.
    static std::string Png(int width) { return Bitmap::Clear({width, 4}).EncodePng(); }

    /// The fields are named without their prefix.
    void Receive(const std::string& name, const std::map<std::string, std::string>& fields = {}) {
        // Custom fields are flat string entries told apart by a prefix, not a nested object.
        json message{{"Type", "ImageOnly"}, {"CustomData__CampaignName", name}};
        for (const auto& [key, value] : fields) message["CustomData__" + key] = value;
        Manager().OnMessageReceived(message.dump());
        // Longer than the fade-in, so the buttons can be pressed when this returns.
        Run(0.5);
    }

    /// In pixels; 0 while the popup has no picture.
    static float PictureWidth() {
        return Scenes::Root().Find("ImageOnly")->Find("Picture")->Get<Image>()->sprite.size.x;
    }

    std::shared_ptr<RecordingHandler> handler = std::make_shared<RecordingHandler>();
    std::vector<std::string> deleted;
};

TEST_F(MessagingTest, ACampaignsImageIsFetchedCachedShownAndExpired) {
    LoopbackServer server;
    server.On("/image", {.body = Png(6)});
    // The action is divided at its first colon only, so the address keeps its own colons. The
    // icon's address has no answer on the server and gives exactly one failed download.
    Receive("SummerSale", {{"ImageUrl", server.Address("/image")},
                           {"Icon", server.Address("/missing")},
                           {"OkAction", "OpenURL:http://host:8080/a"},
                           {"Rewards", "Gold:5"},
                           {"CampaignDurationInHours", "24"}});
    // Waits for both downloads to end, the good and the failed one, because the checks on the
    // stored file depend on the outcome of each.
    ASSERT_TRUE(RunUntil([&] { return PictureWidth() == 6 && Logged("Failed to download") == 1; }));
    Press("Ok");
    EXPECT_THAT(handler->pressed, ElementsAre("OpenURL|http://host:8080/a|Gold:5"));
    EXPECT_EQ(CountReported("summer_sale_impression"), 1);
    EXPECT_EQ(CountReported("summer_sale_click"), 1);
    EXPECT_EQ(CountEvents("messaging", "initialize"), 1);
    EXPECT_EQ(CountEvents("messaging", "onOk"), 1);

    const fs::path cached = CampaignMedia::Folder() / "SummerSale_image.png";
    json stored = json::parse(*Files::Read(StoredFile())).at("Campaigns").at(0);
    // Actions are stored as numbers; 3 reads back as OpenURL.
    EXPECT_EQ(stored["OkButton"], json::parse(R"({"Text": "", "ActionType": 3, "ActionParam": "http://host:8080/a",
                                                  "Metadata": null})"));
    // A finished download replaces the address in the stored campaign with the cached path. The
    // failed icon keeps its remote address.
    EXPECT_EQ(stored["Metadata"]["ImageUrl"], cached.string());
    EXPECT_EQ(stored["Metadata"]["IconUrl"], server.Address("/missing"));

    const std::size_t downloads = server.Requests("/image").size();
    Receive("SummerSale", {{"ImageUrl", server.Address("/image")}, {"CampaignDurationInHours", "24"}});
    ASSERT_TRUE(RunUntil([&] { return PictureWidth() == 6; }));
    // Leaves time for a second request to turn up, which the exact count would then catch.
    Run(1);
    EXPECT_EQ(server.Requests("/image").size(), downloads + 1) << "the popup shows the address as it came, and the "
                                                                  "picture cached under the campaign's name is kept";
    Relaunch();
    // Two minutes before the 24 hours are over the campaign must still load, and its picture must
    // come from the cache without a request. The 180 seconds further down then pass the end.
    Away(24 * 3600 - 120);
    Manager().EnqueuePopup(Manager().LoadCampaigns().at(0));
    Run(0.5);
    EXPECT_EQ(PictureWidth(), 6);
    EXPECT_EQ(server.Requests("/image").size(), downloads + 1);
    // The message named no close action, so the handler is called without a button.
    Press("Close");
    EXPECT_EQ(handler->pressed.back(), "none");

    Away(180);
    // An expired campaign takes its cached picture with it, and the listener hears of it once.
    EXPECT_TRUE(Manager().LoadCampaigns().empty());
    EXPECT_FALSE(fs::exists(cached));
    EXPECT_THAT(deleted, ElementsAre("SummerSale"));
}

TEST_F(MessagingTest, NoFileOutsideTheMediaFolderIsTouched) {
    // A real picture of width 9, so a width of 0 below means it was not read, not that it could
    // not be decoded.
    const fs::path secret = Files::DataFolder() / "secret.png";
    Files::Replace(secret, Png(9));
    // The link lies inside the folder and its target outside, so looking at the name alone is not
    // enough.
    fs::create_symlink(secret, CampaignMedia::Folder() / "link.png");

    for (const std::string& address :
         {secret.string(), "file://" + secret.string(), std::string("../secret.png"), std::string("link.png")}) {
        // A purchase limit of 0 makes the campaign go at once. That brings in the removal of its
        // pictures too, which must not reach the file behind the address either.
        Receive("Theft", {{"ImageUrl", address}, {"Icon", address}, {"CustomParams", "PurchaseLimit:0"}});
        EXPECT_EQ(PictureWidth(), 0) << address;
        EXPECT_TRUE(Manager().LoadCampaigns().empty());
        // Stops the test here, because the remaining addresses prove nothing once the file is
        // gone.
        ASSERT_TRUE(fs::exists(secret)) << address;
        EXPECT_FALSE(fs::exists(CampaignMedia::Folder() / "Theft_image.png"));
    }

    // The slash in a campaign name becomes an underscore, so the name cannot lead to another
    // folder.
    Receive("../escape", {{"ImageUrl", "https://sandbox.invalid/campaigns/campaign_treasure_icon.png"}});
    EXPECT_TRUE(fs::exists(CampaignMedia::Folder() / ".._escape_image.png"));
}

TEST_F(MessagingTest, WhatIsTooLargeOrNoPictureIsNotCached) {
    LoopbackServer server;
    // A valid picture followed by 9 << 20 = 9,437,184 spaces: its start would decode, so it is the
    // size that has it refused.
    server.On("/huge", {.body = Png(6) + std::string(9 << 20, ' ')});
    server.On("/text", {.body = "hello"});
    Receive("Bad", {{"ImageUrl", server.Address("/huge")}, {"Icon", server.Address("/text")}});
    ASSERT_TRUE(RunUntil([this] { return Logged("Failed to download") == 2; }));
    // No partly written file may stay behind either, and the popup remains usable without its
    // pictures.
    EXPECT_TRUE(fs::is_empty(CampaignMedia::Folder()));
    EXPECT_TRUE(CanPress("Ok"));
}

TEST_F(MessagingTest, ACampaignReplacesItsNamesakeAndGoesAtItsPurchaseLimit) {
    // The second A removes the first and goes to the end, so the order is B, A. A limit that is
    // not a number leaves B without one.
    Receive("A", {{"Rewards", "old"}});
    Receive("B", {{"CustomParams", "PurchaseLimit:many"}});
    // An action can also be given by number, here 5 for Purchase. Parts of the custom parameters
    // without a colon are skipped, as is the last semicolon.
    Receive("A", {{"OkAction", "5:pack"}, {"CustomParams", "x; PurchaseLimit:2; RepresentAfterXLevels:5;"}});
    std::vector<ImageOnlyPopupData> campaigns = Manager().LoadCampaigns();
    ASSERT_EQ(campaigns.size(), 2u);
    EXPECT_EQ(campaigns[0].OkButton.value().ActionType, PopupButtonActionType::None);
    EXPECT_EQ(campaigns[1].OkButton.value().ActionType, PopupButtonActionType::Purchase);
    EXPECT_EQ(campaigns[1].Metadata.GetKeyCustomParams("RepresentAfterXLevels"), "5");

    // The check at the top of each round shows that one purchase of two deletes nothing; the
    // second reaches the limit.
    for (const int count : {1, 2}) {
        EXPECT_TRUE(deleted.empty());
        Prefs::SetInt("FIAM_PurchasedTime_A_pack", count);
        Manager().OnPurchaseSuccess("A", count);
    }
    // B came without a duration, so it is still there after ten million seconds, about 115 days.
    Away(1e7);
    EXPECT_EQ(Manager().LoadCampaigns().size(), 1u);
    EXPECT_THAT(deleted, ElementsAre("A"));
}

TEST_F(MessagingTest, AnActionNumberThatNamesNoActionDoesNotRead) {
    // Both numbers lie outside the known actions. The Ok button stays, with no action and an empty
    // parameter, while the close button is left out altogether.
    Receive("A", {{"OkAction", "12:pack"}, {"CloseAction", "-1"}});
    const ImageOnlyPopupData campaign = Manager().LoadCampaigns().at(0);
    EXPECT_EQ(campaign.OkButton.value().ActionType, PopupButtonActionType::None);
    EXPECT_EQ(campaign.OkButton.value().ActionParam, "");
    EXPECT_FALSE(campaign.CloseButton);
    EXPECT_EQ(Logged("VessaLib::FIAMManager -> Unknown button action: 12:pack"), 1);
}

TEST_F(MessagingTest, WhatDoesNotReadIsRefusedOrMovedAside) {
    // None of these texts may open a popup, and one of the five is logged as having no type.
    for (const char* text : {"", "[]", "{}", R"({"Type": "Card"})", R"({"Type": "Modal", "Title": {}})"}) {
        Manager().OnMessageReceived(text);
    }
    EXPECT_FALSE(FIAMPopup::IsLoaded());
    EXPECT_EQ(Logged("VessaLib::FIAMManager -> Missing message type"), 1);

    // The file is valid JSON, but Campaigns is not a list. It is kept under another name with its
    // content unchanged, and the new campaign starts a fresh file.
    Files::Replace(StoredFile(), R"({"Campaigns": 3})");
    Receive("A");
    EXPECT_EQ(Manager().LoadCampaigns().size(), 1u);
    EXPECT_EQ(Files::Read(StoredFile().string() + ".bad"), R"({"Campaigns": 3})");
}

TEST_F(MessagingTest, AModalMessageIsCutToLengthAndActsOnceItHasFadedIn) {
    std::string body;
    // Gives 200 characters, 40 spaces and 160 two-byte letters, or 360 bytes. It is shown whole,
    // so the limit counts characters and not bytes; one more character brings the cut and the
    // dots.
    for (int count = 0; count < 200; ++count) body += count % 5 == 2 ? " " : "é";
    json message{{"Type", "Modal"}, {"Title", "Big News"}, {"Body", body}, {"CustomData__OkAction", "openurl:x"}};
    Manager().OnMessageReceived(message.dump());
    Run(0.5);
    EXPECT_TRUE(Shows(body));
    EXPECT_FALSE(Shows("..."));
    // Without a close action the popup has no close button; the next message adds one.
    EXPECT_FALSE(CanPress("Close"));

    message.update(
        {{"Body", body + "!"}, {"CustomData__OkAction", "OpenURL:x"}, {"CustomData__CloseAction", "Dismiss"}});
    Manager().OnMessageReceived(message.dump());
    // The buttons do nothing at 0.2 seconds and work at 0.4, so the fade-in ends between the two.
    Run(0.2);
    EXPECT_FALSE(CanPress("Ok"));
    Run(0.2);
    EXPECT_TRUE(Shows(body + "..."));
    EXPECT_TRUE(CanPress("Close"));
    EXPECT_TRUE(IsPopupShown("FIAMPopupUI"));
    Press("Ok");

    EXPECT_FALSE(IsPopupShown("FIAMPopupUI"));
    EXPECT_THAT(handler->pressed, ElementsAre("OpenURL|x|no metadata"));
    EXPECT_EQ(Reported("popup_interaction").at(0).at("pop_up_name"), "big_news");
    EXPECT_EQ(Reported("popup_displayed").at(0).at("popup_type"), "event");

    // A scene change takes the popup away, and the next message has to load it again.
    Scenes::Register("Next", [] {});
    Scenes::Load("Next");
    Frames(2);
    EXPECT_FALSE(FIAMPopup::IsLoaded());
    Receive("A");
    EXPECT_TRUE(CanPress("Ok"));
}

TEST_F(MessagingTest, TheShowcaseDeliversAMessageOfEachKind) {
    services = Resources::Read("services/showcase.json");
    Relaunch();
    const auto enterHome = [this] {
        // This event is what releases the showcase messages: the first two visits each bring one,
        // the third brings none.
        AnalyticsManager::LogEvent("enter_home_screen");
        Run(1);
    };
    enterHome();
    EXPECT_GT(PictureWidth(), 0);
    EXPECT_TRUE(CampaignMedia::FileAt(Manager().LoadCampaigns().at(0).Metadata.IconUrl));
    Press("Close");
    enterHome();
    Press("Ok");
    enterHome();
    EXPECT_FALSE(IsPopupShown("FIAMPopupUI"));
    EXPECT_EQ(handler->pressed.size(), 2u);
}

TEST(TrackingEventNames, AreNormalized) {
    // The rules differ from those for popup names: a run of capitals is split before its last
    // letter, each inner space gives its own underscore, other signs vanish, and blank text stays
    // empty.
    const std::pair<const char*, const char*> cases[] = {{"SummerSale2024", "summer_sale2024"},
                                                         {"HTTPServer", "http_server"},
                                                         {"my_Campaign", "my_campaign"},
                                                         {" a  b-c! ", "a__bc"},
                                                         {"  ", ""}};
    for (const auto& [text, name] : cases) {
        EXPECT_EQ(Corvane::VessaLib::Runtime::Common::Utils::NormalizeTrackingEventName(text), name);
    }
}

}  // namespace
}  // namespace frellow
