/*
 * Runs the movers, force zones, blinks and sounds on bare nodes and compares where things are, or
 * how fast they go, with values worked out by hand. NodeAt, Zone and AddBody build the scene, and
 * time passes only when a test runs frames or seconds. The tolerances leave room for a frame more
 * or less.
 */
#include "solitaire/animations/lerp_color_image.h"
#include "solitaire/animations/play_sound.h"
#include "solitaire/motion/force_zones.h"
#include "solitaire/motion/movers.h"
#include "solitaire/motion/rotate_parent.h"
#include "solitaire/motion/timescale_controller.h"
#include "tests/foundation/support/foundation_test.h"

namespace frellow::Solitaire {
namespace {

class MotionTest : public FoundationTest {
protected:
    static Node& NodeAt(Vec3 position) { return Node::Create("Thing").SetPosition(position); }
    static Node& Zone() { return NodeAt({}).SetSize({1000, 1000}); }

    /// It floats, and meets nothing but what lies on layer 0.
    static Body2D& AddBody(int layer = 1) {
        Node& node = NodeAt({}).SetSize({10, 10}).SetLayer(layer);
        // The mask has one bit for each layer, and 1 is the bit of layer 0. The bodies lie on
        // layers 1 and 2, so those that start at the same point do not push each other apart.
        node.Add<Collider2D>().layerMask = 1;
        Body2D& body = node.Add<Body2D>();
        body.gravityScale = 0;
        return body;
    }
};

TEST_F(MotionTest, AChaserFacesItsTargetAndArrivesOnceThoughItsStepIsLong) {
    ChaseTarget& chase = NodeAt({}).Add<ChaseTarget>();
    chase.target = NodeAt({-112, 0, 0});
    chase.speed = 1500;
    int arrivals = 0;
    chase.StartChase([&arrivals] { ++arrivals; });
    Frames(2);
    // At 1500 units a second a frame covers 25, so two frames reach -50. The distance of 112 is
    // not a whole number of steps, so the chaser never lands exactly on its target and must still
    // arrive.
    EXPECT_NEAR(chase.GetNode().Position().x, -50, 0.01);
    // The node's own y axis points at the target, which lies to the left.
    EXPECT_NEAR(chase.GetNode().ToWorld().y.x, -1, 0.01);
    Frames(10);
    EXPECT_EQ(arrivals, 1);

    // The chaser now stands 4 units from the target, less than one step. The chase ends on its
    // first frame and leaves the node where it is.
    chase.GetNode().SetPosition({-108, 0, 0});
    chase.StartChase([&arrivals] { ++arrivals; });
    Frames();
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(chase.GetNode().Position().x, -108);
}

TEST_F(MotionTest, ARingIsLaidOutFromTheTopCounterClockwise) {
    RotateParent& ring = NodeAt({}).Add<RotateParent>();
    for (int count = 0; count < 4; ++count) ring.chaseTargets.emplace_back(NodeAt({}).Add<ChaseTarget>());
    ring.Create();
    // A second call must not add a second set of places, so there are still four children below.
    ring.Create();
    Run(1);
    EXPECT_EQ(ring.GetNode().Children().size(), 4);
    // Four places are a quarter turn apart on a circle of radius 5: the first at the top, (0, 5),
    // and the next at the left, (-5, 0).
    EXPECT_NEAR(ring.chaseTargets[0]->target->Position().y, 5, 0.01);
    EXPECT_NEAR(ring.chaseTargets[1]->target->Position().x, -5, 0.01);
}

TEST_F(MotionTest, AMoveGoesAtAnEvenPaceAndCallsBack) {
    MoveHelper& mover = NodeAt({}).Add<MoveHelper>();
    mover.destination = {100, 0, 0};
    mover.time = 1;
    // The mover starts by itself. Half of its time must bring it half of the way, and 2 units are
    // a little more than the 1.7 that it covers in a frame.
    Run(0.5);
    EXPECT_NEAR(mover.GetNode().Position().x, 50, 2);
    Run(0.6);

    bool hasArrived = false;
    mover.Run([&hasArrived] { hasArrived = true; });
    EXPECT_TRUE(RunUntil([&] { return hasArrived; }, 1.1));
}

TEST_F(MotionTest, APatrolBeginsWithItsSecondPointAndCanBePaused) {
    Node& node = NodeAt({});
    MoveByPart& patrol = node.Add<MoveByPart>();
    patrol.rigidbody = node.Add<Body>();
    patrol.destinations = {NodeAt({-10, 0, 0}), NodeAt({10, 0, 0})};
    patrol.speed = 10;
    // The node starts between the two points and heads for the second: half a second at speed 10
    // brings it to 5. The second of pause must add nothing.
    Run(0.5);
    patrol.Pause();
    Run(1);
    EXPECT_NEAR(node.Position().x, 5, 0.5);

    patrol.Continue();
    EXPECT_TRUE(RunUntil([&] { return node.Position().x > 8.9f; }, 1));
    // The way back is about 18 units, which takes 1.8 of the 2 seconds allowed.
    EXPECT_TRUE(RunUntil([&] { return node.Position().x < -8.9f; }, 2));
}

TEST_F(MotionTest, AFixedScaleUndoesItsParents) {
    Node& parent = NodeAt({}).SetScale({2, 4, 0});
    Node& child = parent.AddChild("Child").SetScale(3);
    // The bound scale of 3 is held in the world: the child needs 1.5 under the parent's 2 and 0.75
    // under its 4. No scale can undo the parent's 0, so that axis stays 0.
    child.Add<FixedGlobalScale>().BindCurrentScale();
    Frames();
    EXPECT_EQ(child.WorldScale(), Vec3(3, 3, 0));
}

TEST_F(MotionTest, TheStepperRunsPhysicsFasterOnlyInScriptMode) {
    NodeAt({}).Add<TimescaleController>();
    Body2D& body = AddBody();
    body.SetVelocity({100, 0});
    Run(1);
    EXPECT_NEAR(body.GetNode().Position().x, 100, 3);
    Physics2D::SetMode(Physics2D::Mode::Script);
    Run(1);
    // The second in script mode adds 150 where the first added 100, so physics runs one and a half
    // times as fast.
    EXPECT_NEAR(body.GetNode().Position().x, 250, 5);
}

TEST_F(MotionTest, AnEffectorPushesWhatItDoesNotIgnoreUntilThatLeaves) {
    Body2D& pushed = AddBody();
    Body2D& ignored = AddBody();
    Body2D& masked = AddBody(2);
    // The parent is turned by 30 degrees, yet the push must go straight up: the rotator makes up
    // for the turn.
    Node& zone = Zone().SetParent(&NodeAt({}).SetAngle(30));
    auto& effector = zone.Add<AreaEffector2D_2p0>();
    effector.forceMagnitude = 100;
    effector.useColliderMask = true;
    // This is the bit of layer 1, so the body on layer 2 feels nothing.
    effector.colliderMask = 1 << 1;
    effector.ignoreObjects = {ignored.GetNode()};
    zone.Add<AreaEffectRotator>().areaEffector = effector;
    Run(1);
    EXPECT_LT(Length(pushed.Velocity() - Vec2(0, 100)), 5);
    EXPECT_EQ(ignored.Velocity(), Vec2(0));
    EXPECT_EQ(masked.Velocity(), Vec2(0));

    pushed.GetNode().SetPosition({5000, 0, 0});
    // The short run lets the zone notice that the body has left. The speed is read after that and
    // must then stay as it is.
    Run(0.1);
    const float speed = pushed.Velocity().y;
    Run(1);
    EXPECT_NEAR(pushed.Velocity().y, speed, 0.01);
}

TEST_F(MotionTest, AnEffectorBrakesByTheSquareOfTheSpeed) {
    Body2D& body = AddBody();
    body.SetVelocity({100, 0});
    body.AddTorque(50);
    auto& effector = Zone().Add<AreaEffector2D_2p0>();
    effector.drag = 0.5f;
    effector.angularDrag = 0.5f;
    Run(1);
    // Braking by the square halves the speed of 100 in this second. A plain drag of 0.5 would
    // leave about 61, well outside the tolerance.
    EXPECT_NEAR(body.Velocity().x, 50, 2);
    EXPECT_NEAR(body.AngularVelocity(), 29, 2);
}

TEST_F(MotionTest, AWindBlowsAlongItsZone) {
    Body2D& blown = AddBody();
    Body2D& ignored = AddBody();
    auto& wind = Zone().SetAngle(45).Add<Windzone2D>();
    wind.force = 5000;
    wind.multiY = 2;
    wind.ignoredObjects = {ignored.GetNode()};
    Run(1);
    // Along 45 degrees both parts would be about 70; multiY doubles the upward one to 140.
    EXPECT_LT(Length(blown.Velocity() - Vec2(70, 140)), 7);
    EXPECT_EQ(ignored.Velocity(), Vec2(0));
}

TEST_F(MotionTest, ASlowBlinkRestsOnItsEndColourAndIsUndoneWhenSwitchedOff) {
    Image& image = NodeAt({}).Add<Image>();
    auto& blink = image.GetNode().Add<LerpColorImage>(image);
    blink.blinkTime = 2;
    // Read every half second: red falls from 1 to 0 in the first second, rests there until the
    // third and is halfway back at 3.5. Switching off in the middle of that must restore white at
    // once.
    for (const float red : {0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f}) {
        Run(0.5);
        EXPECT_NEAR(image.color.r, red, 0.05);
    }
    blink.SetEnabled(false);
    EXPECT_EQ(image.color, kWhite);
}

TEST_F(MotionTest, SoundsPlayEachTimeTheirNodeIsShownOrHidden) {
    SoundController::Instance()->Initialize();
    Node& node = NodeAt({});
    node.Add<PlaySoundEnable>(SoundEnum::WIN);
    node.Add<PlaySoundDisable>(SoundEnum::LOSE);
    node.SetActive(false).SetActive(true);
    // The sound plays once when the component is added to a node already shown, and again when the
    // node comes back.
    EXPECT_EQ(TimesPlayed("win"), 2);
    EXPECT_EQ(TimesPlayed("lose"), 1);
}

}  // namespace
}  // namespace frellow::Solitaire
