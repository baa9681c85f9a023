#include "engine/graphics/label.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "tests/scenarios/support/game_test.h"

namespace frellow {
namespace {

constexpr std::array kScreens{glm::ivec2(540, 960), glm::ivec2(1080, 2400), glm::ivec2(768, 1024),
                              glm::ivec2(1280, 720)};

/// Whether the node is drawn at all: active, and not faded out by itself or by what holds it.
bool IsSeen(const Node& node) {
    if (!node.IsActiveInTree()) return false;
    for (const Node* step = &node; step; step = step->Parent()) {
        const auto* group = step->Get<FadeGroup>();
        if ((group && group->alpha <= 0) || step->Scale().x <= 0) return false;
    }
    return true;
}

bool Overlap(const Rect& one, const Rect& other) {
    return one.Intersection(other).Size().x > 0.5f && one.Intersection(other).Size().y > 0.5f;
}

/// What the player must be able to see, on the table and on the map, whatever the shape of the screen.
class ClearanceTest : public GameTest {};

TEST_F(ClearanceTest, TheHintLessonLeavesTheGoalReadableWhileTheBannerComesIn) {
    constexpr double kEntranceSeconds = 6;
    SetLevel(2, EndGameMode::TravelCoin, R"("moveLimit": 60, "coinPlacements": [{"column": 5, "position": [2]}])");
    for (const bool hasBanner : {false, true}) {
        if (hasBanner) AllowForcedAds();
        for (const glm::ivec2 size : kScreens) {
            SCOPED_TRACE(fmt::format("{}x{}{}", size.x, size.y, hasBanner ? " with a banner" : ""));
            if (engine) Quit();
            std::filesystem::remove(folder.Path() / "prefs.json");
            SetSave(R"("levelShowedTutorial": [])");
            LaunchToMap();
            Screen::Resize(size);
            Press("Play");
            int framesTogether = 0;
            for (int frame = 0; frame < kEntranceSeconds / kFrameSeconds; ++frame) {
                Frames();
                if (IsShown("PopupHowToPlay") && CanPress("LetsPlay")) Press("LetsPlay");
                const Node* banner = Scenes::Root().Find("Level banner");
                const Node* bubble = Scenes::Root().Find("Tutorial");
                if (!banner || !bubble || !IsSeen(*banner) || !IsSeen(*bubble)) continue;
                ++framesTogether;
                for (const Node* text : {banner->Find("Description"), banner->Find("WideDescription")}) {
                    for (const Node* part : {bubble->Find("Left"), bubble->Find("Right")}) {
                        if (!IsSeen(*part) || text->Get<Label>()->Text().empty()) continue;
                        ASSERT_FALSE(Overlap(Screen::RectOf(*text), Screen::RectOf(*part)))
                            << "after " << frame * kFrameSeconds << " s";
                    }
                }
            }
            EXPECT_GT(framesTogether, 0) << "the lesson comes with the banner";
        }
    }
}

}  // namespace
}  // namespace frellow
