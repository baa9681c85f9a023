/*
 * Checks that a swinging needle reports the value of each segment it enters and holds the last one
 * once stopped.
 */
#include "flow/win/roulette.h"

#include "tests/economy/support/economy_test.h"
#include "ui/kit/frames.h"

namespace frellow {
namespace {

using RouletteTest = EconomyTest;

TEST_F(RouletteTest, TheNeedleTakesEachSegmentItSweepsAndKeepsTheLastOnceStopped) {
    Node& canvas = Kit::CreateCanvas("Win", CanvasOrder::kPrompts).KeepAcrossScenes();
    RouletteHandler& roulette = canvas.Spawn<RouletteHandler>("Roulette");
    std::vector<int> seen;
    roulette.onValueChange = [&seen](int value) { seen.push_back(value); };
    Run(0.1);
    EXPECT_EQ(roulette.GetValue(), 0);

    roulette.StartRotate();
    // One sweep takes speed seconds, and the values mirror around the 5 in the middle. The small
    // extra time makes sure that the last segment has been reached.
    Run(roulette.speed + 0.05);
    EXPECT_EQ(seen, (std::vector{2, 3, 5, 3, 2}));

    // Stops halfway through the next sweep, so a needle still moving would report another value
    // within the following second.
    Run(roulette.speed / 2);
    roulette.StopRotate();
    const int kept = roulette.GetValue();
    EXPECT_EQ(kept, seen.back());
    Run(1);
    EXPECT_EQ(roulette.GetValue(), kept);
    EXPECT_EQ(seen.back(), kept);
}

}  // namespace

}  // namespace frellow
