/*
 * Sets tweens, sequences and looping clips going on a single node and samples its angle as the
 * test clock advances. ExpectAngles runs half a second before each comparison, so its list reads
 * as the motion at 0.5 s, 1 s, 1.5 s and so on from the last stop. The shared counter shows how
 * often completions, steps and clip events called back. The last test needs no engine and checks
 * the bare easing functions.
 */
#include "engine/animation/tween.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "tests/engine/support/engine_test.h"

namespace frellow {
namespace {

class TweenTest : public EngineTest {
protected:
    void Assemble() override { node = Node::Create("node"); }

    /// Checks the node's angle after each half second.
    void ExpectAngles(const std::vector<float>& angles) {
        for (const float angle : angles) {
            Run(0.5);
            EXPECT_NEAR(node->Angle(), angle, 1e-2) << "after " << Time::Now() << " s";
        }
    }

    Ref<Node> node;
    int calls = 0;
    Action count = [this] { ++calls; };
};

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndSwingsBack) {
    TweenAngle(*node, 30, 1).Ease(Linear).Delay(1).Loops(2, LoopMode::Yoyo).OnComplete(owner, count);
    // Set after the tween is made but within its delay, so the swing starts from 10: 20 at 1.5 s,
    // 30 at 2 s, then the second loop brings it back to 10 at 3 s.
    node->SetAngle(10);
    ExpectAngles({10, 10, 20, 30, 20, 10, 10});
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ASequenceRepeatsItsStepsAndCalls) {
    Sequence(*node)
        .Append(TweenAngle(*node, 10, 1).Ease(Linear))
        .Call(count)
        .Pause(0.5f)
        .Append(TweenAngle(*node, 0, 1).Ease(Linear))
        .Join(TweenScale(*node, 2, 0.5f))
        .Loops(2);
    // One pass takes 1 + 0.5 + 1 = 2.5 s, which is five samples, so ten samples cover both loops.
    // The joined scale runs beside the second turn and adds no time.
    ExpectAngles({5, 10, 10, 5, 0, 5, 10, 10, 5, 0});
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->Scale(), Vec3(2));
}

TEST_F(TweenTest, KillingStopsItWhereItIsAndFinishingJumpsToTheEnd) {
    TweenAngle(*node, 10, 1).Ease(Linear).OnComplete(owner, count);
    Run(0.5);
    node->KillTweens();
    ExpectAngles({5, 5});
    EXPECT_EQ(calls, 0);

    TweenAngle(*node, 90, 1).OnComplete(owner, count).Finish();
    EXPECT_EQ(node->Angle(), 90);
    // A punch ends where it began, so the angle is 90 again once its half second is over.
    PunchAngle(*node, 20, 0.5f);
    ExpectAngles({90});
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, APunchSwingsBackPastItsStartAsFarAsItsElasticityLets) {
    const auto swing = [this](float elasticity) {
        node->SetAngle(0);
        PunchAngle(*node, 10, 1, 2, elasticity);
        std::pair<float, float> reach;
        // Watches for 1.5 s although the punch lasts 1 s, so that the angle is at rest for the
        // check after the loop.
        for (double end = Time::Now() + 1.5; Time::Now() < end;) {
            Frames();
            reach = {std::min(reach.first, node->Angle()), std::max(reach.second, node->Angle())};
        }
        EXPECT_EQ(node->Angle(), 0);
        return reach;
    };
    const auto [furthestBack, furthestOut] = swing(1);
    EXPECT_LT(furthestBack, -1);
    const auto [shortBack, sameOut] = swing(0.5f);
    EXPECT_NEAR(shortBack, furthestBack / 2, 1e-3);
    EXPECT_EQ(sameOut, furthestOut);
}

TEST_F(TweenTest, ALoopingClipFiresItsEventsOnEveryPass) {
    Animator& animator = node->Add<Animator>();
    animator.AddClip("swing", Clip(2, true).Angle(*node, {{0, 0}, {1, 10}, {2, 0}}).Event(0.75f, owner, count));
    animator.SetTrigger("swing");
    // The clip lasts 2 s, so its event at 0.75 s comes again at 2.75 s, within these three
    // seconds.
    ExpectAngles({5, 10, 5, 0, 5, 10});
    EXPECT_EQ(calls, 2);
}

TEST(EaseTest, EasesAndCurvesMeetTheirEnds) {
    for (const EaseFunction ease : {InOutSine, InOutQuad, OutCubic, InOutQuart, OutBack, OutElastic, OutBounce}) {
        EXPECT_NEAR(ease(0), 0, 1e-5);
        EXPECT_NEAR(ease(1), 1, 1e-5);
    }
    EXPECT_NEAR(Curve().Evaluate(0.3f), 0.3, 1e-6);
    // Smoothstep, 3t² - 2t³: 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(Curve::EaseInOut().Evaluate(0.25f), 0.15625, 1e-6);
    EXPECT_EQ(Curve().Evaluate(7), 1);
}

}  // namespace
}  // namespace frellow
