/*
 * Places boxes of known size and checks what rays, overlaps, bounces and triggers report. The
 * queries need no frames, while the moving bodies are watched over simulated time.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_2d.h"
#include "tests/engine/support/engine_test.h"

namespace frellow {
namespace {

using testing::ElementsAre;

class PhysicsTest : public EngineTest {
protected:
    static Node& Box(Vec3 position, Vec2 size = {100, 100}) {
        return Node::Create("box").SetSize(size).SetPosition(position);
    }
};

TEST_F(PhysicsTest, ARayMeetsTheNearestColliderAndABoxTheClosestFirst) {
    Collider& far = Box({0, 0, 0}).Add<Collider>();
    Collider& near = Box({60, 0, -1}).Add<Collider>();
    // At x = 20 both boxes are under the ray, as they span -50 to 50 and 10 to 110. The second is
    // nearer in depth.
    EXPECT_EQ(Physics::Raycast({20, 0}), &near);
    EXPECT_EQ(Physics::Raycast({-60, 0}), nullptr);
    // The depth of 10 takes in both. Their centres are 20 and 40 units away, which gives the
    // order.
    EXPECT_THAT(Physics::OverlapBox({40, 0, 0}, {5, 5, 10}), ElementsAre(&near, &far));

    near.SetEnabled(false);
    EXPECT_EQ(Physics::Raycast({20, 0}), &far);
}

TEST_F(PhysicsTest, AThrownBoxBouncesOffTheFloorAndKeepsItsDrift) {
    Box({0, -550, 0}, {10000, 100}).Add<Collider2D>().friction = 0;
    Node& box = Box({0, 0, 0});
    box.Add<Collider2D>().bounciness = 0.7f;
    Body2D& body = box.Add<Body2D>();
    body.gravityScale = 250;
    body.freezeRotation = true;
    body.AddForce({10000, 0});

    ASSERT_TRUE(RunUntil([&] { return body.Velocity().y > 0; }, 2));
    // The floor's top is at -500 and the box reaches 50 below its centre, so it turns at about
    // -450. The margin allows for the frame in which that is noticed.
    EXPECT_NEAR(box.Position().y, -450, 30);
    EXPECT_NEAR(body.Velocity().x, 200, 1);
}

TEST_F(PhysicsTest, ATriggerReportsAColliderThatIsCarriedThroughIt) {
    Collider2D& zone = Box({0, 0, 0}).Add<Collider2D>();
    zone.isTrigger = true;
    std::vector<std::string> events;
    zone.entered.Connect(owner, [&](Collider2D&) { events.push_back("entered"); });
    zone.exited.Connect(owner, [&](Collider2D&) { events.push_back("exited"); });

    Node& visitor = Box({-300, 0, 0});
    visitor.Add<Collider2D>();
    // The boxes touch while their centres are within 100, which at this speed lasts from about
    // 0.67 s to 1.33 s, so each one-second run sees one event.
    visitor.Add<Body>().velocity = {300, 0, 0};
    Run(1);
    EXPECT_THAT(events, ElementsAre("entered"));
    Run(1);
    EXPECT_THAT(events, ElementsAre("entered", "exited"));
}

}  // namespace
}  // namespace frellow
