/*
 * Drives the game by text commands and checks the answers, the look of the screen and the clocks.
 * SetUp launches the gallery scene for each test, so the count of presses starts from zero.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/ui/inspect.h"
#include "tests/scenarios/support/scenario_test.h"

namespace frellow {
namespace {

class PlaytestTest : public ScenarioTest {
protected:
    void SetUp() override {
        scene = "EngineGallery";
        Launch();
    }
};

TEST_F(PlaytestTest, LookTellsWhatIsOnTheScreenAndTouchesChangeIt) {
    const nlohmann::json look = Look();
    EXPECT_EQ(look["scene"], "EngineGallery");
    EXPECT_EQ(look["buttons"], R"([{"name": "Celebrate", "rect": [140, 842.5, 260, 75]}])"_json);
    EXPECT_EQ(look["labels"][0]["text"], "Engine gallery");

    // Three presses by three routes: by name, by a tap, and by a touch that slips 2 units before
    // it lifts, which must still count as a press and not as a drag.
    for (const char* command : {"press Celebrate", "tap 270 880", "down 270 880", "move 272 880", "up 272 880"}) {
        Do(command);
    }
    EXPECT_TRUE(Shows("Presses: 3"));

    EXPECT_FALSE(Shows("Row 6"));
    Do("drag 270 790 270 590");
    EXPECT_TRUE(Shows("Row 6"));
}

TEST_F(PlaytestTest, WaitingRunsGameTimeAndBeingAwayOnlyTheClock) {
    const double gameTime = Time::Now();
    const double clock = Time::RealNow();
    Do("wait 2");
    Do("away 3600");
    EXPECT_NEAR(Time::Now() - gameTime, 2, 0.05);
    // Waiting moves both clocks and being away only this one: 2 + 3600 = 3602.
    EXPECT_NEAR(Time::RealNow() - clock, 3602, 0.05);
}

TEST_F(PlaytestTest, ABadCommandIsAnsweredAndTheRunGoesOn) {
    for (const char* command : {"", "dance", "wait", "wait soon", "wait -1", "wait nan", "wait 1e30", "tap 1",
                                "tap 1 2 3", "drag 1 2", "press", "press Nothing", "type", "shot /nowhere/a.png"}) {
        // Try hands back the refusal so that it can be examined; a crash or a silent "ok" would
        // both show here.
        const nlohmann::json answer = Try(command);
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_NE(answer.value("error", ""), "") << command;
    }
    Do("press Celebrate");
    // One press in all, so none of the refused commands had an effect.
    EXPECT_TRUE(Shows("Presses: 1"));
}

TEST_F(PlaytestTest, TheGalleryKeepsItsLayoutOnAnyScreen) {
    for (const glm::ivec2 size : {glm::ivec2(360, 800), glm::ivec2(1080, 1920), glm::ivec2(1200, 700)}) {
        Screen::Resize(size);
        Frames();
        EXPECT_TRUE(CanPress("Celebrate"));
        for (const Inspect::LabelInfo& label : Inspect::Labels()) {
            EXPECT_TRUE(label.fits && !label.hasMissingGlyphs) << label.text;
            // A rectangle equals its intersection with the screen only if no part of it sticks
            // out.
            EXPECT_EQ(label.rect.Intersection({{}, size}), label.rect) << label.text;
        }
    }
}

}  // namespace
}  // namespace frellow
