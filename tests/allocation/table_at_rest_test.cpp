#include "engine/rendering/renderer.h"
#include "tests/allocation/support/allocation_count.h"
#include "tests/scenarios/support/screen_walk.h"

namespace frellow {
namespace {

using TableAtRestTest = ScreenWalk;

TEST_F(TableAtRestTest, AnOrdinaryFrameAllocatesNothingAndDrawsNothing) {
    DealLevel(14, EndGameMode::Basic, "");
    PlayHalfOfTheDeal();
    Renderer& renderer = Renderer::Require();

    // In the few others the table's clock ticks, a button pulses or a service answers.
    constexpr int kFrames = 1200;
    int ordinary = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const std::int64_t allocations = AllocationCount();
        Frames();
        const int drawCalls = renderer.Present();
        ordinary += drawCalls == 0 && AllocationCount() == allocations;
        ASSERT_LE(drawCalls, 12);
    }
    EXPECT_GT(ordinary, kFrames * 8 / 10);
}

}  // namespace
}  // namespace frellow
