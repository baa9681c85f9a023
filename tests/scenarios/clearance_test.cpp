/*
 * Checks on screens of several shapes that nothing floating hides what the player must read or
 * reach. The tests bring the game to a deal or to the map, turn the drawn nodes into screen
 * rectangles and compare these in pairs. Things that move in are compared frame by frame, and the
 * map at many scroll positions. Since an empty screen has no overlaps, the tests also demand that
 * the things compared were really there. Launches that must not affect each other are separated by
 * quitting and clearing stored data.
 */
#include <fmt/ranges.h>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/graphics/screen.h"
#include "engine/rendering/scene_walk.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "flow/home/popup_main_menu.h"
#include "flow/map/road.h"
#include "offers/game/rail/external_offers_widget_rail_view.h"
#include "solitaire/cards/card.h"
#include "solitaire/saves/save_manager.h"
#include "tests/offers/game/support/offers_test.h"
#include "tests/scenarios/support/game_test.h"
#include "tests/solitaire/support/boards.h"
#include "ui/popups/base_popup.h"

namespace frellow {
namespace {

// Three upright shapes, from the broad 3:4 to the narrow 9:20, and one lying on its side.
constexpr std::array kScreens{glm::ivec2(540, 960), glm::ivec2(1080, 2400), glm::ivec2(768, 1024),
                              glm::ivec2(1280, 720)};

bool Overlap(const Rect& one, const Rect& other) {
    // Up to half a pixel is put down to rounding. Rectangles that share a strip 200 wide and 0.4
    // high do not count as overlapping, because both directions must exceed the limit.
    return one.Intersection(other).Size().x > 0.5f && one.Intersection(other).Size().y > 0.5f;
}

/// The screen rectangles of what is drawn on and beneath these nodes.
std::vector<Rect> DrawnRects(std::initializer_list<const Node*> nodes) {
    std::vector<Rect> rects;
    for (const Node* node : nodes) {
        // Callers may pass the result of a Find directly; a node that was not found adds nothing.
        if (!node) continue;
        for (const Graphic* graphic : node->GetAllInChildren<Graphic>()) {
            if (graphic->color.a > 0 && IsSeen(graphic->GetNode())) rects.push_back(Screen::RectOf(graphic->GetNode()));
        }
    }
    return rects;
}

/// What the player must be able to see, on the table and on the map, whatever the shape of the screen.
class ClearanceTest : public GameTest {
protected:
    /// The map of a player at this level, with the partners' buttons and the play-to-earn sticker from level 4 on.
    /// The offers' widgets come once a level has been won.
    void OpenMapAt(int level, std::string_view remote = "", bool hasWon = false) {
        // The run has to end before its folder is removed. The empty folder keeps the progress of
        // an earlier level out of this one.
        if (engine) Quit();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        PatchServices(ShowcaseOffers());
        SetRemote(R"("mistplay_enable": 1, "Show_mistplay_level": 3, "mistplay_auto_popup_level_start": 100,
                     "almedia_enable": 1, "fluent_enable": 1, "vybs_enable": 1)");
        if (hasWon) {
            // Starts one level lower, because the win below moves the player up: for level 10,
            // level 9 is played and won.
            SetShortLevel(level - 1);
        } else {
            SetLevel(level, EndGameMode::TravelCoin, "");
        }
        // Comes after the partners' values above, so that the caller's own settings are applied
        // last.
        if (!remote.empty()) SetRemote(remote);
        LaunchToMap();
        if (hasWon) {
            StartLevel();
            WinLevel();
            LeaveWithoutBonus();
        }
        Run(1);
        for (BasePopup* popup : Scenes::FindAll<BasePopup>()) {
            // Popups that open on arrival would cover the map. The main menu is a popup as well,
            // but it is the home screen itself and has to stay.
            if (popup->IsShown() && !dynamic_cast<PopupMainMenu*>(popup)) popup->Hide();
        }
        Run(1);
    }

    // Looks the map up at each call, as a relaunch builds a new one. The home screen must be open,
    // since the result of Find is used unchecked.
    static ScrollView& Map() { return *Scenes::Root().Find("Map")->GetInChildren<ScrollView>(); }
};

TEST_F(ClearanceTest, TheHintLessonLeavesTheGoalReadableWhileTheBannerComesIn) {
    constexpr double kEntranceSeconds = 6;
    SetLevel(2, EndGameMode::TravelCoin, R"("moveLimit": 60, "coinPlacements": [{"column": 5, "position": [2]}])");
    // The round without ads goes first, as nothing in the loop takes the permission back.
    for (const bool hasBanner : {false, true}) {
        if (hasBanner) AllowForcedAds();
        for (const glm::ivec2 size : kScreens) {
            SCOPED_TRACE(fmt::format("{}x{}{}", size.x, size.y, hasBanner ? " with a banner" : ""));
            if (engine) Quit();
            // Together with the empty list of lessons shown, this makes the lesson appear again at
            // each size. Left in place, the progress of the round before could keep it away.
            std::filesystem::remove(folder.Path() / "prefs.json");
            SetSave(R"("levelShowedTutorial": [])");
            LaunchToMap();
            Screen::Resize(size);
            Press("Play");
            int framesTogether = 0;
            // The number of frames is the six seconds divided by the length of one frame. Each is
            // checked, since an overlap on the way in may last only a moment.
            for (int frame = 0; frame < kEntranceSeconds / kFrameSeconds; ++frame) {
                Frames();
                if (IsShown("PopupHowToPlay") && CanPress("LetsPlay")) Press("LetsPlay");
                const Node* banner = Scenes::Root().Find("Level banner");
                const Node* bubble = Scenes::Root().Find("Tutorial");
                // Both are looked up again in each frame, as they come and go during the entrance.
                // Frames without the two together prove nothing and are not counted.
                if (!banner || !bubble || !IsSeen(*banner) || !IsSeen(*bubble)) continue;
                ++framesTogether;
                for (const Node* text : {banner->Find("Description"), banner->Find("WideDescription")}) {
                    for (const Node* part : {bubble->Find("Left"), bubble->Find("Right")}) {
                        // The banner has two labels for its text, and the one that is empty has no
                        // words to hide. The bubble's parts are skipped while they are not seen.
                        if (!IsSeen(*part) || text->Get<Label>()->Text().empty()) continue;
                        ASSERT_FALSE(Overlap(Screen::RectOf(*text), Screen::RectOf(*part)))
                            << "after " << frame * kFrameSeconds << " s";
                    }
                }
            }
            // Without this the test would pass even if the lesson and the banner were never in
            // view together.
            EXPECT_GT(framesTogether, 0) << "the lesson comes with the banner";
        }
    }
}

/// Where the graphics of these nodes are drawn over those of `beneath`, in screen pixels.
std::vector<Rect> DrawnOver(const Node& beneath, std::initializer_list<const Node*> nodes) {
    std::vector<Rect> rects;
    // The walk gives the graphics in drawing order, so whatever follows the first graphic of
    // `beneath` lies over it. In the order gold, label, bar, a query about the label returns the
    // bar and leaves out the gold.
    bool isAbove = false;
    SceneWalk walk;
    for (const SceneWalk::Item& item : walk.OfScreen()) {
        const Node& node = item.graphic->GetNode();
        if (node.IsWithin(beneath)) isAbove = true;
        // The nodes may be null, as when the free gold has not come yet.
        const bool isOurs = std::ranges::any_of(nodes, [&](const Node* over) { return over && node.IsWithin(*over); });
        if (isAbove && isOurs && item.graphic->color.a > 0 && IsSeen(node)) rects.push_back(Screen::RectOf(node));
    }
    return rects;
}

// A coin deal shows the travel bar, and this one offers free gold while the level banner comes in. Neither lies over
// the banner's words as it comes, nor over the cards of a long column once it has come.
TEST_F(ClearanceTest, TheTravelBarAndTheFreeGoldLeaveTheBannerAndTheCardsInSight) {
    constexpr double kEntranceSeconds = 6;
    // The first column holds 18 cards: six marked with a minus and a run of twelve from king down
    // to two. The check further down relies on that number.
    const Solitaire::Board longColumn{
        .columns = {"-3c -4c -5c -6c -7c -8h Kd Qs Jd Ts 9d 8c 7d 6s 5d 4s 3d 2s", "$Qh Kc", "Kh", "Ks"}};
    SetRemote(R"("freeGoldGameplayConfig": {"goldNumber": 100, "levelInterval": 1, "levelStart": 1,
                                             "timeFromStart": 1})");
    for (const bool hasBanner : {false, true}) {
        if (hasBanner) AllowForcedAds();
        for (const glm::ivec2 size : kScreens) {
            SCOPED_TRACE(fmt::format("{}x{}{}", size.x, size.y, hasBanner ? " with a banner" : ""));
            // Set before the launch, so here the game starts at this size instead of being
            // resized.
            settings.screenSize = size;
            if (engine) Quit();
            // Also removes the long column that the round before stored, so that this round begins
            // with a fresh deal.
            std::filesystem::remove_all(folder.Path());
            std::filesystem::create_directories(folder.Path());
            SetLevel(14, EndGameMode::TravelCoin, R"("coinPlacements": [{"column": 6, "position": [2]}])");
            LaunchToMap();
            PressWhenReady("Play");
            const Node* travelBar = nullptr;
            const Node* freeGold = nullptr;
            int framesWithGold = 0;
            for (int frame = 0; frame < kEntranceSeconds / kFrameSeconds; ++frame) {
                Frames();
                if (IsShown("PopupHowToPlay") && CanPress("LetsPlay")) Press("LetsPlay");
                const Node* banner = Scenes::Root().Find("Level banner");
                travelBar = Scenes::Root().Find("Travel bar");
                freeGold = Scenes::Root().Find("FreeGold");
                if (!banner || !IsSeen(*banner)) continue;
                // Adds one for a frame in which both the gold and the banner are seen.
                framesWithGold += freeGold && IsSeen(*freeGold);
                for (const Label* label : banner->GetAllInChildren<Label>()) {
                    if (!IsSeen(label->GetNode()) || label->PlainText().empty()) continue;
                    // What is drawn beneath the words does no harm, so just the parts of the bar
                    // and the gold that come later in the drawing order are compared.
                    for (const Rect& over : DrawnOver(label->GetNode(), {travelBar, freeGold})) {
                        ASSERT_FALSE(Overlap(Screen::RectOf(label->GetNode()), over))
                            << "\"" << label->PlainText() << "\" after " << frame * kFrameSeconds << " s";
                    }
                }
            }
            // The pointer comes from the last frame of the loop and is still good, because no
            // frame has run since.
            ASSERT_TRUE(travelBar && IsSeen(*travelBar->Find("Contain")));
            EXPECT_GT(framesWithGold, 0) << "the free gold comes with the banner";

            // The goal is read while the deal is still open. The board is stored with it after
            // going home, and StartLevel then has to open that board.
            const GoalLevelData goal = Table().Goal();
            GoHome();
            Solitaire::SaveManager::Store(longColumn.Saved(goal));
            StartLevel();
            Run(1);
            // Proves that the stored board was opened and not a new deal.
            ASSERT_EQ(Table().GetTableauSnapManagers()[0]->Members().size(), 18u);
            const Node& bar = *Table().mainSceneHolder->Find("Travel bar");
            ASSERT_TRUE(IsSeen(*bar.Find("Contain")));
            for (const Solitaire::Card* card : Table().GetTableauSnapManagers()[0]->Members()) {
                if (card->IsFaceDown()) continue;
                // A covered card needs just its upper 60/200 in view: one that begins at 300 and
                // is 200 high is checked from 300 to 360. The last card is checked whole.
                Rect readable = Screen::RectOf(card->GetNode());
                // The top of a card that another covers, or the whole of the last.
                if (card != Table().GetTableauSnapManagers()[0]->GetTopCard())
                    readable.max.y = readable.min.y + readable.Size().y * 60 / 200;
                for (const Rect& over : DrawnRects({&bar})) {
                    EXPECT_FALSE(Overlap(readable, over)) << card->GetNode().Name();
                }
            }
        }
    }
}

TEST_F(ClearanceTest, NoSceneryOrCardOfTheMapShowsUnderTheHeader) {
    for (const int level : {3, 14}) {
        // Level 3 is reached by winning level 2, which brings the offers' widgets into the header;
        // level 14 is opened without a win.
        OpenMapAt(level, "", level == 3);
        for (const glm::ivec2 size : kScreens) {
            SCOPED_TRACE(fmt::format("level {} at {}x{}", level, size.x, size.y));
            Screen::Resize(size);
            Run(0.5);
            // Read again at each size, after the layout has had half a second to settle.
            const float start = Map().Scroll();
            // Gives 25 positions, from 1,500 before the start to 1,500 past it in steps of 125.
            for (float distance = -1500; distance <= 1500; distance += 125) {
                Map().SetScroll(start + distance);
                Run(0.3);
                const Node& home = Scenes::FindAll<PopupMainMenu>().at(0)->GetNode();
                const auto* rail = home.GetInChildren<ExternalOffersWidgetRailView>();
                // Collected anew at each position, so the header is compared as it is drawn at
                // that moment.
                const std::vector<Rect> header = DrawnRects({home.Find("Counters"), home.Find("Settings"),
                                                             home.Find("Left"), home.Find("Right"), &rail->GetNode()});
                ASSERT_FALSE(header.empty());
                int decorations = 0;
                for (const Image* image : Map().Content().GetAllInChildren<Image>()) {
                    const std::string& name = image->GetNode().Name();
                    // Scenery that has been hidden or faded out before it reaches the header is
                    // fine, so it is neither compared nor counted.
                    if ((name != "Scenery" && name != "Card") || image->color.a <= 0 || !IsSeen(image->GetNode())) {
                        continue;
                    }
                    ++decorations;
                    const Rect rect = Screen::RectOf(image->GetNode());
                    for (const Rect& top : header) {
                        ASSERT_FALSE(Overlap(rect, top)) << name << " scrolled by " << distance;
                    }
                }
                // At least five decorations must be in view at each position, or the comparison
                // would say little.
                EXPECT_GT(decorations, 4);
            }
        }
    }
}

// As the map scrolls, every stretch of the road passes the height of whatever floats over the map, so each keeps clear
// of the road's whole width. The current level stands where the road reaches furthest to the right, every dot wears
// all its marks, and a level has been won, after which the offers' widgets come.
TEST_F(ClearanceTest, ThePartnersFloatingButtonsKeepClearOfTheRoadAndTheDots) {
    std::vector<std::string> goals{
        R"({"levelId": 9, "goal": {"type": 2, "params": {"cards": {"cardSuit": 4, "cardValue": 1, "count": 1},
                                                          "targetZone": 1}}})"};
    for (int level = 10; level <= 16; ++level) {
        // Doubled braces stand for single ones in the format. Level 10 gives {"levelId": 10,
        // "flip3Card": true, "goal": {"type": 1}}.
        goals.push_back(fmt::format(R"({{"levelId": {}, "flip3Card": true, "goal": {{"type": 1}}}})", level));
    }
    // The list of goals fills the one placeholder, joined by commas inside the brackets that are
    // already there.
    OpenMapAt(10,
              fmt::format(R"("levelApplyHardIcon": [9, 10, 11, 12, 13, 14, 15, 16], "level_goal_config": [{}])",
                          fmt::join(goals, ", ")),
              true);
    // Leaves time for a popup that comes later than those OpenMapAt has hidden, and closes it.
    Run(3);
    if (CanPress("Close")) Press("Close");
    for (const glm::ivec2 size : kScreens) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::Resize(size);
        Run(0.5);
        const Node* sticker = Scenes::Root().Find("PartnerSticker");
        const auto* rail = Scenes::Root().GetInChildren<ExternalOffersWidgetRailView>();
        ASSERT_TRUE(sticker && IsSeen(*sticker) && rail && IsSeen(rail->GetNode()));
        // An empty rail would take up no room and pass without being tested.
        ASSERT_FALSE(rail->WidgetsRoot()->Children().empty());
        CheckScreen(fmt::format("map_{}x{}", size.x, size.y));
        std::vector<Rect> road;
        for (const Node* block : Map().Content().Children()) {
            const Node* foot = block->Find("Foot");
            if (!foot || !IsSeen(*foot)) continue;
            // Leads from the foot's own coordinates to the world and from there to the screen, so
            // the road can be compared with the buttons in pixels.
            const Affine toScreen = Screen::WorldToScreen(*foot) * foot->ToWorld();
            constexpr float kRoadWidth = 124;
            // A step of 1/64 is exact in binary, so the loop ends precisely at 1 and takes 65
            // points. The box around each of them stands for the road's width there.
            for (float share = 0; share <= 1; share += 1.0f / 64) {
                road.push_back(toScreen.Bounds(Rect::Around(Road::PointAt(share), Vec2(kRoadWidth))));
            }
            for (const Node* dot : foot->Children()) {
                // Taking what is drawn beneath a dot includes the marks it wears, which may reach
                // further than the dot.
                if (dot->Name().starts_with("Level")) std::ranges::copy(DrawnRects({dot}), std::back_inserter(road));
            }
        }
        // One visible foot alone gives 65 boxes, so this fails if no stretch of road was found.
        ASSERT_GT(road.size(), 64u);
        for (const Rect& floating : DrawnRects({sticker, &rail->GetNode()})) {
            for (const Rect& stretch : road) {
                // Compares the horizontal extent alone, whatever the heights. A road from 300 to
                // 520 passes beside a button from 530 to 640, but not beside one that begins at
                // 520, as touching counts as a failure.
                ASSERT_TRUE(stretch.max.x < floating.min.x || stretch.min.x > floating.max.x)
                    << "the road reaches " << stretch.min.x << " to " << stretch.max.x << ", a floating button "
                    << floating.min.x << " to " << floating.max.x;
            }
        }
    }
}

}  // namespace
}  // namespace frellow
