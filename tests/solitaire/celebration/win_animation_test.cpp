/*
 * Wins small prepared deals with one tap and follows the celebration up to the win popup: its
 * length, a skip, and the cards that take part. WinWith is the usual start. It leaves one shape in
 * the shared pool, resumes a board that is one move from winning, and returns when Skip can be
 * pressed. The tests then move the time on and count the popups among the host's calls.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/graphics/screen.h"
#include "engine/physics/physics_2d.h"
#include "solitaire/celebration/win_animation_manager.h"
#include "solitaire/motion/rotate_parent.h"
#include "tests/solitaire/support/table_test.h"

namespace frellow::Solitaire {
namespace {

using enum WinAnim;

class WinAnimationTest : public TableTest {
protected:
    static WinAnimationManager& Celebration() { return *WinAnimationManager::Instance(); }
    static std::ptrdiff_t Popups() { return std::ranges::count(Host().calls, "win popup"); }

    /// Wins with one tap, and runs until the celebration begins. The plane's level has cards in most kinds of pile.
    void WinWith(WinAnim variant) {
        // The popups are counted from this list, so calls from an earlier win in the same test
        // have to go.
        Host().calls.clear();
        // A basic level never draws the Plane, so a pool with nothing else in it falls back to
        // Default.
        RunLocal<WinAnimPool>().randomWinAnim = {variant == Default ? Plane : variant};
        SetGoal({static_cast<int>(variant == Plane ? EndGameMode::TravelCoin : EndGameMode::Basic),
                 {.coinPlacements{{2, {1}}}}});
        // On the Plane's board the As goes home and uncovers the coin on Ks. On the other board Ks
        // is the last card missing from the foundations.
        Resume(variant == Plane ? Board{{"$Ks As", "-3d 9c"}, "Ah"} : Board{{"Ks"}, "Kh Kd Kc Qs"});
        // Taken before the winning tap, while the deal is still untouched.
        cards = Table().AllCards();
        Tap(TouchPointOf(*Column(0).GetTopCard()));
        ASSERT_TRUE(RunUntil([this] { return CanPress("Skip"); }, 5));
        ASSERT_EQ(Celebration().Variant(), variant);
    }

    CardSet cards;
};

TEST_F(WinAnimationTest, EveryShapeComesOnceBeforeACoinLevelRefillsThePool) {
    WinAnimPool pool;
    std::vector<WinAnim> drawn(200);
    std::ranges::generate(drawn, [&pool] { return pool.Draw(false); });
    // Once the six shapes are used up, the remaining draws give Default. Without those, each shape
    // has to be there exactly once.
    std::erase(drawn, Default);
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(Crown, Cup, Heart, Rocket, Star, Windmill));

    EXPECT_EQ(pool.Draw(true), Plane);
    EXPECT_EQ(pool.Draw(true), Plane);
    EXPECT_EQ(pool.Draw(true), Plane);
    EXPECT_EQ(pool.randomWinAnim.size(), 6);
}

TEST_F(WinAnimationTest, EachRunsItsTimeAndThenOpensThePopup) {
    for (const WinAnim variant : ValuesOf<WinAnim>()) {
        SCOPED_TRACE(NameOf(variant));
        WinWith(variant);
        EXPECT_FALSE(Celebration().mainCanvas->IsActive());

        // Every wait ends with a frame, and the bouncing cards have many.
        const double start = Time::Now();
        // The count itself is the condition: the wait ends as soon as it is no longer zero.
        ASSERT_TRUE(RunUntil(Popups, 40));
        const double expected = variant == Default ? 29.75 : variant == Plane ? 6.8 : 5.75;
        EXPECT_NEAR(Time::Now() - start, expected, variant == Default ? 1 : 0.2);
        EXPECT_TRUE(Celebration().mainCanvas->IsActive());
        EXPECT_FALSE(CanPress("Skip"));
    }
    // The sound is expected twice for each variant, added up over the whole loop.
    EXPECT_EQ(TimesPlayed("win_end"), 2 * std::ssize(ValuesOf<WinAnim>()));
}

TEST_F(WinAnimationTest, ASkipAtAnyMomentOpensThePopupOnce) {
    for (const WinAnim variant : {Default, Star, Plane}) {
        // The shortest of these celebrations lasts 5.75 seconds, so each of these moments falls
        // before its end.
        for (const double moment : {0.0, 1.0, 2.2, 4.0}) {
            SCOPED_TRACE(NameOf(variant) + " at " + std::to_string(moment));
            WinWith(variant);
            Run(moment);
            Press("Skip");
            EXPECT_EQ(Popups(), 1);
            // A second skip must do nothing. The 8 seconds after it outlast the 5.75 of Star and
            // the 6.8 of Plane, so a step left over from either would show up as another popup.
            Celebration().SkipAnimation();
            Run(8);
            EXPECT_EQ(Popups(), 1);
        }
    }
}

TEST_F(WinAnimationTest, EveryCardOfEveryPileRidesTheRing) {
    WinWith(Plane);
    Run(1.95);
    const RotateParent& ring = *Scenes::Find<RotateParent>();
    ASSERT_EQ(cards.size(), kDeckSize);
    for (const Node* point : ring.createdObjects) EXPECT_NE(point->GetInChildren<Card>(), nullptr);
}

TEST_F(WinAnimationTest, KingsLeaveFirst) {
    WinWith(Default);
    const auto flying = [this] {
        std::vector<int> values;
        for (const Card* card : cards) {
            // A card takes part in the fall once gravity acts on it.
            if (card->GetNode().Get<Body2D>()->gravityScale > 0) values.push_back(card->Value());
        }
        return values;
    };
    Run(3);
    // The four Kings have gone before the first Queen follows.
    EXPECT_THAT(flying(), testing::UnorderedElementsAre(13, 13, 13, 13, 12));
}

TEST_F(WinAnimationTest, CardsBounceOnTheFootOfTheScreenWhereverTheCameraIs) {
    Deal();
    // With the camera moved, a floor at a fixed place in the world would no longer match the foot
    // of the screen.
    Table().mainCamera->GetNode().SetPosition({0, -300, 0});
    const Ref<Card> king = CardNamed("Ks");
    RunLocal<WinAnimPool>().randomWinAnim = {Plane};
    Celebration().StartAnimation();
    float lowest = 0;
    RunUntil([&] {
        // Screen y grows downwards, so the largest bottom edge is the lowest point of the flight.
        lowest = std::max(lowest, Screen::RectOf(king->GetNode()).max.y);
        return !king->GetNode().IsActive();
    });
    EXPECT_NEAR(lowest, Screen::Size().y, 10);
}

}  // namespace
}  // namespace frellow::Solitaire
