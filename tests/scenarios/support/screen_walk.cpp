/*
 * Leads the game through its screens and popups in one fixed order, and measures tap areas and
 * banner room on whatever is showing. The lists of stops pair a name with an action that reaches
 * the screen and a sign that proves it is there; Walk runs the action, waits for the sign, may
 * bring up a banner, and calls the visitor. Many stops go on from what the one before left open,
 * so their order matters. Others begin afresh through Reinstall, which must come before a stop's
 * own level, patches and launch.
 */
#include "tests/scenarios/support/screen_walk.h"

#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

#include "economy/boosters/popup_tutorial_stuck.h"
#include "economy/catalogue/resource_controller.h"
#include "economy/chests/chest_slider.h"
#include "economy/chests/open_chest_handler.h"
#include "economy/no_ads/popup_no_ads.h"
#include "economy/no_ads/popup_no_ads_24_hours.h"
#include "economy/packs/popup_halloween_bundle.h"
#include "economy/packs/popup_offer.h"
#include "economy/packs/popup_offer_pack.h"
#include "economy/payment/popup_choose_currency.h"
#include "economy/payment/popup_prompt_gem.h"
#include "economy/payment/popup_skip_its.h"
#include "economy/rewards/popup_offline_reward.h"
#include "economy/rewards/popup_receive_reward.h"
#include "economy/shop/popup_shop.h"
#include "economy/skins/popup_theme.h"
#include "economy/skins/popup_unlock_new_ace_card.h"
#include "economy/skins/popup_unlock_skin.h"
#include "engine/core/strings.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"
#include "engine/ui/scroll_view.h"
#include "flow/home/popup_main_menu.h"
#include "flow/hud/game_play_canvas.h"
#include "flow/rating/popup_rating.h"
#include "foundation/locale/localization_helper.h"
#include "foundation/save/save_controller.h"
#include "offers/game/links/partner_popups.h"
#include "offers/game/overlay/popup_mistplay_info.h"
#include "services/ads/ad_helper.h"
#include "services/notices/popup_ad_notify.h"
#include "solitaire/boosters/pull_card_controller.h"
#include "solitaire/boosters/shuffle_card_manager.h"
#include "solitaire/celebration/win_anim.h"
#include "solitaire/hints/hint_notify.h"
#include "solitaire/looks/skin_manager.h"
#include "solitaire/saves/save_manager.h"
#include "tests/offers/game/support/offers_test.h"
#include "tests/solitaire/support/player/table_player.h"
#include "ui/common/popup_check_internet.h"
#include "ui/kit/keep_clear.h"
#include "ui/popups/popup_loading.h"
#include "ui/popups/popup_update.h"
#include "ui/popups/shown_popups.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

using LocalizationHelper::Get;

constexpr double kSettleSeconds = 0.8;
constexpr double kBannerEntranceSeconds = 4;
constexpr double kBannerMeasureSeconds = 2.5;
constexpr double kCelebrationSeconds = 3;
constexpr double kWinPopupSeconds = 6;
constexpr int kLevel = 14;
/// Of the window, where a stop is measured.
constexpr std::array kShapes{glm::ivec2(540, 960), glm::ivec2(1080, 2400), glm::ivec2(768, 1024),
                             glm::ivec2(1280, 720)};
// Holds members only, without the braces around them, in the form that DealLevel takes its params.
constexpr char kCoinGoal[] = R"("moveLimit": 99, "coinPlacements": [{"column": 4, "position": [1]},
                                                                    {"column": 6, "position": [2, 4]}])";
// One entry is for level 14, which is kLevel: the win at that level leads on to the stop new_aces.
constexpr char kAceSets[] = R"("progressReward": [{"level": 5, "cardTypeAsString": "Cat"},
    {"level": 14, "cardTypeAsString": "Dragon"}, {"level": 20, "cardTypeAsString": "Candy"}])";

// The trigger is entering the home screen, so the stop text_message only has to launch and wait
// for the button.
constexpr char kTextMessage[] = R"({"messaging": {"messages": [{"trigger": "enter_home_screen", "message": {
    "Type": "Modal", "Title": "Tips from the table", "Body": "Free the longest face-down column first.",
    "ButtonText": "OK", "CustomData__OkAction": "Dismiss"}}]}})";

// Clubs and diamonds are complete, and hearts and spades stand at ten, which makes 13 + 13 + 10 +
// 10 = 46 cards; the columns hold the other six. They can go straight up from the column ends:
// both jacks, both queens, both kings.
const Solitaire::Board kNearlyWon{.columns = {"Ks Qh Js", "Kh Qs Jh"}, .foundations = "Th Kd Kc Ts"};

TopCanvas& Popups() {
    return *TopCanvas::Instance();
}

/// The scene's only one, shown or not.
template <class T>
T& The() {
    // A scene that has none makes at() throw, where an index would read past the end.
    return *Scenes::Root().GetAllInChildren<T>().at(0);
}

void ShowPack(ShopPackId pack) {
    Popups().popupOfferPack().Show(pack);
}

/// The chests have no screen of their own yet, so the walk puts their two views on a page.
class ChestShowcase final : public BasePopup {
public:
    void Fill() {
        ChestData& chest = PlayerSave().chestDatas.front();
        chest.currentCounter = 5;
        bar_->Load(chest, 3, 5, true, 0);
    }

    // Works on the chest and the bar that Fill loaded, so the page must be showing and Fill must
    // have run.
    void Open() {
        ChestData& chest = PlayerSave().chestDatas.front();
        handler_->Load(chest, *bar_, ResourceController::Instance()->GetChestConfig(chest).reward, {});
    }

private:
    void Build() override {
        const Kit::Frame page = BuildPage(Phrase::Fixed("Chests"));
        handler_ = page.body.Spawn<OpenChestHandler>("Chest");
        bar_ = page.body.Spawn<ChestSlider>("Bar");
    }

    Ref<ChestSlider> bar_;
    Ref<OpenChestHandler> handler_;
};

ChestShowcase& Chests() {
    return Popups().Popup<ChestShowcase>();
}

/// Where the banners are, while one shows.
std::vector<Rect> BannerRects() {
    // An empty result means that no banner is seen, and both Walk and CheckBannerRoom use it as
    // that test.
    std::vector<Rect> rects;
    for (const Button* button : Scenes::FindAll<Button>()) {
        if (button->GetNode().Name() == "BannerAd" && IsSeen(button->GetNode()))
            rects.push_back(Screen::RectOf(button->GetNode()));
    }
    return rects;
}

/// The topmost popup, or else the level screen; none at the splash.
const Node* FrontScreen() {
    const Node* front = nullptr;
    int frontOrder = 0;
    for (const Component* component : Scenes::FindAll<Component>()) {
        // Popups are picked out by a cast from all the components, so one of whatever class counts
        // as long as it is an AnyPopup.
        if (!dynamic_cast<const AnyPopup*>(component)) continue;
        const Canvas* canvas = component->GetNode().GetInParents<Canvas>();
        const int order = canvas ? canvas->sortOrder : 0;
        // Only a strictly lower order is passed over, so among equals the one found last wins:
        // orders 2, 5, 5 give the second 5. A popup outside a canvas counts as 0.
        if (front && order < frontOrder) continue;
        front = &component->GetNode();
        frontOrder = order;
    }
    if (front || !GamePlayCanvas::Instance()) return front;
    return &GamePlayCanvas::Instance()->GetNode();
}

/// Whether some scroll of the node's list, or where it stands if it is in none, shows the whole rectangle clear of the
/// banner and within the list.
bool CanBeReadAbove(const Node& node, const Rect& rect, const Rect& banner) {
    constexpr float kTolerance = 0.5f;
    // Scrolling up or down does not move a node sideways, so one that lies beside the banner can
    // never come under it.
    if (rect.max.x <= banner.min.x + kTolerance || rect.min.x >= banner.max.x - kTolerance) return true;
    // Screen y grows downward, so an end at or before the banner's start means that the node is
    // wholly above it.
    if (rect.max.y <= banner.min.y + kTolerance) return true;
    const ScrollView* list = node.GetInParents<ScrollView>();
    // Without a vertical list the node stays where it is. Beside and above are ruled out by now,
    // so only a place wholly below the banner will do.
    if (!list || !list->IsVertical()) return rect.min.y >= banner.max.y - kTolerance;
    const Rect view = Screen::RectOf(list->GetNode());
    const float unit = Canvas::PixelsPerUnit();
    // How far the list may lift the node, and how far it must.
    const float lift = std::min(rect.min.y - view.min.y, (list->MaxScroll() - list->Scroll()) * unit);
    // Take a list from 100 to 900, a banner that starts at 800 and a button from 850 to 890. The
    // button must rise 890 - 800 = 90 pixels. It may rise 750 before it leaves the top of the
    // list, but if only 60 pixels of scroll are left, 90 is more than 60.5 and the answer is no. A
    // node too tall for the space between the list's top and the banner fails in the same way.
    const float needed = std::max(rect.max.y - std::min(view.max.y, banner.min.y), -list->Scroll() * unit);
    return needed <= lift + kTolerance;
}

}  // namespace

void ScreenWalk::Walk(const std::function<void(std::string_view)>& visit) {
    // The braces build all the lists before the first stop is reached, when the game may not be
    // running yet. The functions that make stops must therefore only put actions together;
    // whatever touches the scene, a popup or a controller belongs inside an action.
    for (const Stops& leg : {StartUpStops(), HomeStops(), ShopStops(), NoticeStops(), TableStops(), BoosterStops(),
                             FailStops(), WinStops(), PartnerStops()}) {
        for (const Stop& stop : leg) {
            SCOPED_TRACE(stop.name);
            // A fatal failure inside an action only returns from that action. This check passes it
            // on and ends the walk, since later stops may depend on this one.
            ASSERT_NO_FATAL_FAILURE(stop.reach());
            if (!stop.sign.empty()) {
                // The sign may be a popup's class or a button's name, so either test will do. A
                // stop without a sign does its own waiting in its action, and gets no banner
                // below.
                ASSERT_TRUE(RunUntil([&] { return IsShown(stop.sign) || CanPress(stop.sign); })) << Look().at("popups");
                Run(kSettleSeconds);
            }
            // A banner left from an earlier stop is kept. If none comes within the time, that is
            // no failure and the visitor sees the stop without one; if one comes, the second wait
            // lets its entrance end before anything is measured.
            if (withBanners && !stop.sign.empty() && BannerRects().empty()) {
                AdHelper::ShowBanner();
                if (RunUntil([] { return !BannerRects().empty(); }, kBannerEntranceSeconds))
                    Run(kBannerEntranceSeconds);
            }
            visit(stop.name);
        }
    }
}

ScreenWalk::Stops ScreenWalk::StartUpStops() {
    // One launch carries this whole leg. The title has an empty action because the game gets there
    // by itself, and Walk only waits for its Play button.
    return {
        {"splash", "",
         [this] {
             Reinstall();
             PatchServices(R"({"faults": {"remoteConfig.Fetch": 3}})");
             Launch();
             Run(1.5);
         }},
        {"loading", "", [this] { WaitForText("loading", 1); }},
        {"title", "Play", [] {}},
        {"first_map", "Level1", By({"Play"})},
        {"how_to_play", "PopupHowToPlay", By({"Play"})},
    };
}

ScreenWalk::Stops ScreenWalk::HomeStops() {
    // The leg stays on one map at level 14. Pressing Level15 has the map's own sign again, so that
    // stop shows only that the map is still within reach.
    return {
        {"map", "Level14", [this] { OpenMapAt(kLevel); }},
        {"locked_level", "Level14", By({"Level15"})},
        {"lives", "PopupBuyStamina",
         [this] {
             Run(3);
             Press("Lives");
         }},
        {"settings", "PopupSettings", By({"Close", "Settings"})},
        {"language_picker", "PopupSettings", By({"Language"})},
        {"ace_cards", "PopupTheme", Instead(By({"Theme"}))},
        {"ace_cards_end", "PopupTheme",
         [] {
             // The popup of the stop before must still be open, so nothing is cleared here and
             // only its list moves.
             auto& list = *Popups().popupTheme().GetNode().GetInChildren<ScrollView>();
             list.SetScroll(list.MaxScroll());
         }},
        {"unlock_aces", "PopupUnlockSkin",
         [] {
             Popups().popupUnlockSkin().Show({AceCardType::Dragon, {}});
         }},
        {"rating", "MaybeLater", Instead([] { The<PopupRating>().Show(); })},
    };
}

ScreenWalk::Stops ScreenWalk::ShopStops() {
    // Looks the item up when called, not when the stops are built, because it needs the controller
    // of a running game. Hence special_offers calls it inside its action.
    const auto pack = [](ShopPackId id) { return *ResourceController::Instance()->GetShopItemData(id); };
    // There are two rewards for two stops: reward shows the popup with both, and pressing Collect
    // there leads to reward_of_aces.
    const std::vector<RewardItemData> rewards{{ItemType::Gold, 1000}, {ItemType::Ace_Card, 1, "Candy"}};
    const auto scrollTo = [](ShopPackId id) { return [id] { Popups().popupShop().ShowAt(id); }; };
    return {
        {"shop", "PopupShop", Instead(By({"Shop"}))},
        {"shop_middle", "PopupShop", scrollTo(ShopPackId::undo_bundle)},
        {"shop_end", "PopupShop", scrollTo(ShopPackId::huge_skip_bundle)},
        {"special_offers", "PopupOffer", Instead([pack] {
             Popups().Popup<PopupOffer>().Show(
                 std::vector{pack(ShopPackId::gold_bundle), pack(ShopPackId::hint_bundle)});
         })},
        {"pack", "PopupOfferPack", Instead([] { ShowPack(ShopPackId::three_of_a_kind_bundle); })},
        {"small_pack", "PopupOfferPack", Instead([] { ShowPack(ShopPackId::hint_bundle); })},
        {"halloween", "PopupHalloweenBundle", Instead([] { Popups().popupHalloween().Show(); })},
        {"remove_ads", "PopupNoAds", Instead([] { Popups().popupNoAds().Show(); })},
        {"ad_free_day", "PopupNoAds24Hours", Instead([] { Popups().popupNoAds24Hours().Show(); })},
        {"out_of_tickets", "PopupSkipIts", Instead([] { Popups().popupSkipticket().Show(); })},
        {"out_of_gems", "PopupPromptGem", Instead([] { Popups().popupPromptGem().Show(); })},
        {"how_to_pay", "PopupChooseCurrency",
         Instead([] { Popups().Popup<PopupChooseCurrency>().ShowBooster(BoosterType::Hint, {}); })},
        // The offline reward is switched off: it is worth nothing and never shows, so the picture is of the popup as
        // it would be with gold to pay.
        {"welcome_back", "PopupOfflineReward", Instead([] {
             PopupOfflineReward& popup = Popups().popupOfflineReward();
             // The qualified name calls the base class's Show and passes over any that the popup
             // has itself. The amount is written afterwards, onto the popup already shown.
             popup.BasePopup::Show();
             popup.GetNode().Find("Amount")->Get<Label>()->SetText("+250");
         })},
        {"reward", "Collect", Instead([rewards] { Popups().popupReceiveReward().Show(rewards); })},
        {"reward_of_aces", "Collect", By({"Collect"})},
        {"chest_filling", "ChestShowcase", Instead([] {
             // The page is the walk's own, so its template has to be added before Chests() can ask
             // for it. The next stop, chest_open, clears nothing, because it needs this page and
             // its bar.
             Popups().AddTemplate<ChestShowcase>();
             Chests().Show();
             Chests().Fill();
         })},
        {"chest_open", "Claim", [] { Chests().Open(); }},
    };
}

ScreenWalk::Stops ScreenWalk::NoticeStops() {
    // These stops clear what came before and show their popup directly, so none depends on its
    // neighbour. Get is called inside the action, once the game is running.
    return {
        {"notice", "PopupAdNotify", Instead([] { Popups().popupAdNotify().Show(Get("you_need_more_coins"), true); })},
        {"update", "PopupUpdate", Instead([] { Popups().popupUpdate().Show(false); })},
        {"please_wait", "PopupLoading", Instead([] { Popups().popupLoading().Show(); })},
        {"no_internet", "PopupCheckInternet", Instead([] { The<Corvane::Common::PopupCheckInternet>().Show(); })},
    };
}

ScreenWalk::Stops ScreenWalk::TableStops() {
    // The action keeps only a view of params until the walk calls it, so pass a literal or one of
    // the constants above; a temporary string would be gone by then.
    const auto deal = [this](int tableTop, EndGameMode type, std::string_view params) {
        return [=, this] { DealLevel(kLevel, type, params, tableTop); };
    };
    constexpr EndGameMode kCards = EndGameMode::MoveCardToTarget;
    // The four goals and table_in_play deal a table of their own. From table_settings on, the
    // stops follow one another through the settings: Close goes back from a page to the options,
    // and the next button opens another page from there.
    return {
        {"goal_of_a_rank", "Restart",
         deal(1, kCards, R"("cards": {"cardSuit": 4, "cardValue": 12, "count": 3}, "targetZone": 0, "moveLimit": 45)")},
        {"goal_of_a_suit", "Restart",
         deal(2, kCards, R"("cards": {"cardSuit": 1, "count": 10}, "targetZone": 1, "timeLimit": 240)")},
        {"goal_of_all_cards", "Restart", deal(3, EndGameMode::Basic, R"("moveLimit": 140)")},
        {"goal_of_coins", "Restart", deal(4, EndGameMode::TravelCoin, kCoinGoal)},
        {"table_in_play", "Restart",
         [this] {
             DealLevel(kLevel, EndGameMode::Basic, R"("moveLimit": 140)");
             PlayHalfOfTheDeal();
         }},
        {"table_settings", "PopupSettings", By({"Settings"})},
        {"options", "Statistics", By({"TableSettings"})},
        {"gameplay_page", "Save", By({"Gameplay"})},
        {"audio_page", "Save", By({"Close", "Audio"})},
        {"statistics_page", "ResetStatistics", By({"Close", "Statistics"})},
    };
}

ScreenWalk::Stops ScreenWalk::BoosterStops() {
    // Both stuck stops use the table's one popup. The first clears the screen; the second shows it
    // again with the other booster.
    const auto stuck = [](BoosterType booster) { return [=] { PopupTutorialStuck::OfTable().Show(booster, {}); }; };
    return {
        {"hint_lesson", "Hint", [this] { DealLevel(2, EndGameMode::Basic, "", 5); }},
        {"shuffle_lesson", "Shuffle", [this] { DealLevel(3, EndGameMode::Basic, "", 6); }},
        {"free_gold", "FreeGold",
         [this] {
             // These are the steps of DealLevel written out, because the remote values must go in
             // after Reinstall and before the launch, and DealLevel leaves no place for them.
             Reinstall();
             SetLevel(kLevel, EndGameMode::Basic, "");
             SetRemote(R"("free_hints": 0, "free_shuffle": 0, "hint_cost": 5000, "Subtle_Show_Pull_A": 1,
                          "freeGoldGameplayConfig":
                          {"goldNumber": 100, "levelInterval": 1, "levelStart": 1, "timeFromStart": 6})");
             LaunchToMap();
             ClearPopups();
             StartLevel();
         }},
        {"no_hint", "NoticeShuffle", [] { The<Solitaire::HintNotify>().Show(); }},
        {"buy_booster", "PopupBuyBooster", By({"Hint"})},
        {"pull_an_ace", "PopupBuyBooster",
         [this] {
             // The stop before has the same sign, PopupBuyBooster. Its popup must be closed and
             // gone first, or Walk would take the old one for the new.
             Press("Close");
             Run(3);
             The<Solitaire::PullCardController>().PullA();
         }},
        {"stuck_hint", "TryBooster", Instead(stuck(BoosterType::Hint))},
        {"stuck_shuffle", "TryBooster", stuck(BoosterType::Shuffle)},
        {"ask_shuffle", "ConfirmShuffle",
         [this] {
             Press("Close");
             The<Solitaire::ShuffleCardManager>().askShufflePopup->SetActive(true);
         }},
    };
}

ScreenWalk::Stops ScreenWalk::FailStops() {
    return {
        {"restart", "PopupWarningExit",
         [this] {
             // A limit of one move serves two stops: restart leaves the move unused, and
             // out_of_moves closes the warning and spends it by drawing a card.
             DealLevel(kLevel, EndGameMode::Basic, R"("moveLimit": 1)");
             Press("Restart");
         }},
        {"out_of_moves", "PopupOutOf",
         [this] {
             Press("Close");
             Run(kSettleSeconds);
             DrawCard();
         }},
        {"out_of_time", "PopupOutOf", [this] { DealLevel(kLevel, EndGameMode::Basic, R"("timeLimit": 8)"); }},
        {"end_game", "PopupEndGame", By({"GiveUp"})},
        {"dead_end", "PopupEndGame", [this] { Resume(Solitaire::kDeadEnd); }},
        {"finish", "AutoWin", [this] { Resume(kNearlyWon); }},
    };
}

ScreenWalk::Stops ScreenWalk::WinStops() {
    using Solitaire::WinAnim;
    Stops stops;
    for (const WinAnim shape : ValuesOf<WinAnim>()) {
        // This one gets its own stop after the loop, on a coin level that is played to its win
        // instead of resumed.
        if (shape == WinAnim::Plane) continue;
        stops.push_back({"celebration_" + Strings::ToLower(NameOf(shape)), "", [this, shape] {
                             Resume(kNearlyWon);
                             // The pool is cut down to one shape, so a random pick can only give
                             // this one. It has to happen before AutoWin is pressed.
                             RunLocal<Solitaire::WinAnimPool>().randomWinAnim = {shape};
                             PressWhenReady("AutoWin");
                             WaitForText("tap_to_skip", kCelebrationSeconds);
                         }});
    }
    // The order matters here: win and new_aces go on from the victory of celebration_plane, which
    // is at kLevel and so has an entry in kAceSets.
    stops.insert(stops.end(), {
                                  {"celebration_plane", "",
                                   [this] {
                                       DealLevel(kLevel, EndGameMode::TravelCoin, kCoinGoal);
                                       // The player gets a way to run frames, so the game moves on
                                       // while it plays the table to the end.
                                       ASSERT_TRUE(Solitaire::TablePlayer([this] { Frames(); }).Win());
                                       WaitForText("tap_to_skip", kCelebrationSeconds);
                                   }},
                                  {"win", "NoThanks", [this] { WaitForText("level_complete", kWinPopupSeconds); }},
                                  {"new_aces", "Skip", By({"NoThanks"})},
                              });
    return stops;
}

ScreenWalk::Stops ScreenWalk::PartnerStops() {
    // Up to offer_rail the stops share one installation, then picture_message and text_message
    // each start anew. Where two neighbours have the same sign, as with OfferCta, the second waits
    // in its own action for what sets it apart: a Close button that can be pressed.
    return {
        {"partner_locked", "PopupMistplayInfo",
         [this] {
             Reinstall();
             PatchServices(ShowcaseOffers());
             SetRemote(R"("mistplay_enable": 1, "Show_mistplay_level": 2, "mistplay_auto_popup_level_start": 1,
                          "almedia_enable": 1, "fluent_enable": 1, "vybs_enable": 1)");
             // Level 2 is also the value of Show_mistplay_level above, and partner_unlocked wins
             // this very level later in the leg.
             SetShortLevel(2);
             Launch();
         }},
        {"almedia", "PopupAlmedia", Instead([] { Popups().popupAlmedia().Show("home"); })},
        {"fluent", "PopupFluent", Instead([] { Popups().popupFluent().Show("home"); })},
        {"vybs", "PopupVybs", Instead([] { Popups().popupVybs().Show("home"); })},
        {"map_with_partners", "Shop", Instead(By({"Play"}))},
        {"partner_unlocked", "PopupUnlockMistplay",
         [this] {
             ClearPopups();
             StartLevel();
             WinLevel();
         }},
        {"partner_reward", "PopupMistplayInfo", By({"Continue"})},
        {"partner_milestone", "Install", By({"Claim"})},
        {"partner_offer", "OfferCta", By({"Close", "Close", "NoThanks"})},
        {"partner_offer_to_close", "OfferCta", [this] { ASSERT_TRUE(RunUntil([this] { return CanPress("Close"); })); }},
        {"offer_rail", "VybsWidget", By({"Close"})},
        {"picture_message", "Ok",
         [this] {
             Reinstall("showcase");
             SetRemote(R"("enableAppOpenAd": false, "enableHalloweenBundle": 0, "firstShowNoAd24hDay": 9)");
             Launch();
         }},
        {"campaign_button", "Campaign", By({"Close", "Play"})},
        {"text_message", "Ok",
         [this] {
             Reinstall();
             PatchServices(kTextMessage);
             Launch();
         }},
    };
}

void ScreenWalk::CheckTapAreas(std::string_view stop) {
    constexpr float kLeastUnits = 144;
    constexpr float kTolerance = 0.5f;
    // The size is kept so that the next stop finds the window as it was.
    const glm::ivec2 shown(Screen::Size());
    for (const glm::ivec2 size : kShapes) {
        Screen::Resize(size);
        // The buttons are read only after frames have run at the new size, so that their places
        // belong to it.
        Frames(2);
        const std::string where = fmt::format("{} at {}x{}: ", stop, size.x, size.y);
        const std::vector<Inspect::ButtonInfo> buttons = Inspect::Buttons();
        const std::vector<Rect> keptClear = KeepClear::ScreenRects();
        for (auto button = buttons.begin(); button != buttons.end(); ++button) {
            // Only a close button is held against the areas kept clear; for the others the list is
            // empty and the loop does nothing.
            for (const Rect& control : button->name == "Close" ? keptClear : std::vector<Rect>()) {
                const Vec2 shared = button->rect.Intersection(control).Size();
                EXPECT_FALSE(shared.x > kTolerance && shared.y > kTolerance)
                    << where << "a close button lies over a control of the screen beneath, whose tap area begins at "
                    << control.min.x << ", " << control.min.y;
            }
            // Sizes are compared in canvas units, so one limit serves all the shapes. At half a
            // pixel to the unit, 72 pixels are 144 units and pass, while 71 are 142 and fail,
            // being under 143.5. A button that is not whole is not measured, but is still checked
            // for overlap.
            const Vec2 units = button->rect.Size() / Canvas::PixelsPerUnit();
            EXPECT_TRUE(!button->whole || std::min(units.x, units.y) >= kLeastUnits - kTolerance)
                << where << button->name << " takes taps in " << units.x << "x" << units.y << " units";
            // Starting after the current button compares each pair once and no button with itself.
            for (auto other = std::next(button); other != buttons.end(); ++other) {
                // A button on a tile that is itself tapped lies within it, and a list slides beneath what is around it.
                const Rect shared = button->rect.Intersection(other->rect);
                if (shared == button->rect || shared == other->rect || button->list != other->list) continue;
                // The overlap must be more than half a pixel both ways, so neighbours that share
                // an edge 0.3 pixels deep pass, however long it is.
                EXPECT_FALSE(shared.Size().x > kTolerance && shared.Size().y > kTolerance)
                    << where << button->name << " and " << other->name << " share a tap area of " << shared.Size().x
                    << "x" << shared.Size().y << " pixels";
            }
        }
    }
    Screen::Resize(shown);
    Frames(2);
}

void ScreenWalk::CheckBannerRoom(std::string_view stop) {
    // Without a screen or a banner there is nothing to measure, so the slow round of resizing is
    // spared.
    if (!FrontScreen() || BannerRects().empty()) return;
    const glm::ivec2 shown(Screen::Size());
    for (const glm::ivec2 size : kShapes) {
        Screen::Resize(size);
        // The home screen measures the banner's room only now and then.
        Run(kBannerMeasureSeconds);
        // Looked up again at each size, because the game has run on meanwhile and another popup
        // may be in front, or none.
        const Node* screen = FrontScreen();
        if (!screen) continue;
        const std::string where = fmt::format("{} at {}x{}: ", stop, size.x, size.y);
        for (const Rect& banner : BannerRects()) {
            for (const Label* label : screen->GetAllInChildren<Label>()) {
                const Node& node = label->GetNode();
                // Hidden, fully transparent and empty labels have nothing to read, so the banner
                // may cover them.
                if (!IsSeen(node) || label->color.a <= 0 || label->PlainText().empty()) continue;
                // Measures the text itself and not the label's node, whose box may be larger. The
                // bounds are taken after the node's own transform and the one to the screen, so
                // scale and rotation count.
                const Rect rect = (Screen::WorldToScreen(node) * node.ToWorld()).Bounds(label->TextRect());
                EXPECT_TRUE(CanBeReadAbove(node, rect, banner))
                    << where << "\"" << label->PlainText() << "\" lies under the banner";
            }
            for (const Button* button : screen->GetAllInChildren<Button>()) {
                const Node& node = button->GetNode();
                // One that covers the whole banner is a backdrop, which takes a tap anywhere above it too.
                const Rect rect = Screen::RectOf(node);
                if (!IsSeen(node) || rect.Intersection(banner) == banner) continue;
                EXPECT_TRUE(CanBeReadAbove(node, rect, banner)) << where << node.Name() << " lies under the banner";
            }
        }
    }
    Screen::Resize(shown);
    Frames(2);
}

// Sets up files and services but launches nothing, so callers can still add a level, a save or
// patches before they launch.
void ScreenWalk::Reinstall(std::string_view servicesName) {
    // The game has to end before its folder is emptied, or it could still write there and bring
    // the old player back.
    if (engine) Quit();
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
    // The language is written back at once, so the first launch after this starts in it.
    std::ofstream(folder.Path() / "prefs.json") << nlohmann::json{{"LocaleSchemaV2", 1}, {"SelectedLocale", language}};
    // This replaces the whole services text, along with any earlier patch, so the settings below
    // come after it.
    UseServices(servicesName);
    if (withBanners) {
        PatchServices(R"({"mediation": {"noFill": ["AppOpen", "Interstitial"]}})");
        SetRemote(R"("allow_bannerinter": 1)");
    }
    SetRemote(kAceSets);
    SetRemote(R"("IAP_offer_interval": 0, "free_restart": 0, "rate_us_first_shown": 100)");
}

void ScreenWalk::OpenMapAt(int level) {
    Reinstall();
    SetLevel(level, EndGameMode::Basic, "");
    SetSave(R"("gold": 1250, "classicModeStaminaInfo": {"stamina": 4, "gameMode": 0})");
    LaunchToMap();
}

void ScreenWalk::DealLevel(int level, EndGameMode type, std::string_view params, int tableTop) {
    Reinstall();
    SetLevel(level, type, params);
    LaunchToTitle();
    std::vector<Solitaire::BackgroundData>& tableTops = Solitaire::SkinManager::Instance()->backgroundDatas;
    // With one entry left the game can pick no other: a tableTop of 3 keeps only the fourth. It
    // must be done after the launch, which brings the list, and before the level starts. An index
    // past the end throws.
    tableTops = {tableTops.at(tableTop)};
    ClearPopups();
    Press("Play");
    Run(kSettleSeconds);
    // Clears a second time, because going from the title to the map may have brought up popups of
    // its own.
    ClearPopups();
    StartLevel();
    Run(kBannerEntranceSeconds);
}

void ScreenWalk::Resume(const Solitaire::Board& board) {
    OpenMapAt(kLevel);
    // The board is stored between opening the map and starting the level: any sooner and Reinstall
    // would wipe it, any later and the level would have started without it.
    Solitaire::SaveManager::Store(board.Saved());
    StartLevel();
}

void ScreenWalk::PlayHalfOfTheDeal() {
    // Throws when no plan is found for the deal, which ends the test.
    const Solitaire::Plan plan = Solitaire::FindPlan(Solitaire::DealModel::OfTable()).value();
    Solitaire::TablePlayer player([this] { Frames(); });
    // Half is rounded down, so a plan of 101 moves is played for 50. The first move that fails
    // returns from here, and Walk then stops.
    for (std::size_t move = 0; move < plan.size() / 2; ++move) ASSERT_TRUE(player.Play(plan[move]));
}

void ScreenWalk::WaitForText(std::string_view key, double secondsMore) {
    // The text is looked up by its key, so the wait works in any language the walk runs in. A
    // failure skips the extra seconds and is passed on by Walk.
    ASSERT_TRUE(RunUntil([&] { return Shows(Get(key)); }));
    // Unlike Run, this draws the trails of the bouncing cards.
    Do(fmt::format("wait {}", secondsMore));
}

void ScreenWalk::ClearPopups() {
    for (BasePopup* popup : Scenes::FindAll<BasePopup>()) {
        // The main menu is a BasePopup too, and hiding it would take away the home screen that the
        // stops stand on.
        if (popup->IsShown() && !dynamic_cast<PopupMainMenu*>(popup)) popup->Hide();
    }
}

Action ScreenWalk::Instead(Action show) {
    // Clearing happens when the walk runs the action, not when the stop is built, so it hides what
    // is open at that moment.
    return [show = std::move(show)] {
        ClearPopups();
        show();
    };
}

Action ScreenWalk::By(std::vector<std::string_view> buttons) {
    // The list is moved into the action but still holds only views, so the names must be literals
    // or otherwise outlive the walk.
    return [this, buttons = std::move(buttons)] {
        for (const std::string_view button : buttons) {
            // Waits before each press, so that the popup before has time to go. With Close twice
            // in a row, as for partner_offer, the second press could otherwise land on the popup
            // that the first is closing.
            Run(kSettleSeconds);
            PressWhenReady(button);
        }
    };
}

}  // namespace frellow
