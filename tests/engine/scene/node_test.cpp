/*
 * Pins down the order in which components are woken, run and torn down, and what happens when
 * callbacks destroy the very nodes they run on. Recorders append every call to one shared list, so
 * a test compares the whole sequence, and Taken empties that list between steps. The two long
 * tests at the end repeat one scenario for each way of running code and for each stage of a
 * component's life, with both immediate and deferred destruction.
 */
#include "engine/scene/node.h"

#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/application.h"
#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/core/main_thread.h"
#include "engine/scene/scenes.h"
#include "tests/engine/support/engine_test.h"

namespace frellow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

/// Writes down every call it gets.
class Recorder : public Component {
public:
    explicit Recorder(Calls& calls) : calls_(calls) {}

    Action onFrame;
    // Lets a test act from within any call, right after it has been written down.
    std::function<void(std::string_view call)> onCall;

protected:
    void Note(const std::string& call) {
        calls_.push_back(GetNode().Name() + " " + call);
        if (onCall) onCall(call);
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        Note("frame");
        if (onFrame) onFrame();
    }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Calls& calls_;
};

/// Also writes down its late frames.
class LateRecorder final : public Recorder {
public:
    using Recorder::Recorder;

private:
    void OnLateFrame() override { Note("late"); }
};

class NodeTest : public EngineTest {
protected:
    // Gives the calls since the last time and starts a new list.
    Calls Taken() { return std::exchange(calls, {}); }

    Calls calls;
};

TEST_F(NodeTest, AComponentWakesWhenItsNodeFirstBecomesActive) {
    Node& node = Node::Create("a").SetActive(false);
    const Ref<Recorder> recorder = node.Add<Recorder>(calls);
    Frames();
    EXPECT_THAT(Taken(), IsEmpty());

    node.SetActive(true);
    Frames();
    // Waking again repeats only the enable: create and the first frame come once in a component's
    // life.
    node.SetActive(false).SetActive(true);
    Frames();
    EXPECT_THAT(Taken(), ElementsAre("a create", "a enable", "a first", "a frame", "a disable", "a enable", "a frame"));

    node.Destroy();
    // Destruction waits for the frame to run, so the reference still holds here. Afterwards it is
    // empty, and using it throws.
    EXPECT_TRUE(recorder);
    Frames();
    EXPECT_THAT(Taken(), ElementsAre("a disable", "a destroy"));
    EXPECT_FALSE(recorder);
    EXPECT_THROW(recorder->IsRunning(), MissingObject);
}

TEST_F(NodeTest, ASceneWakesOnceBuiltAndOnlyKeptNodesOutliveIt) {
    Scenes::Register("first", [&] {
        Node::Create("kept").KeepAcrossScenes().Add<Recorder>(calls);
        Node::Create("local").Add<Recorder>(calls);
        calls.push_back("built");
    });
    Scenes::Register("second", [] {});

    Scenes::Load("first");
    Frames();
    // The whole scene is built before any component wakes, and each stage then finishes for all
    // nodes before the next begins.
    EXPECT_THAT(Taken(), ElementsAre("built", "kept create", "local create", "kept enable", "local enable",
                                     "kept first", "local first", "kept frame", "local frame"));
    Scenes::Load("second");
    Frames();
    // The kept node is neither disabled nor woken again; it simply has its next frame.
    EXPECT_THAT(Taken(), ElementsAre("local disable", "local destroy", "kept frame"));
}

TEST_F(NodeTest, AThrowingComponentDoesNotStopTheFrame) {
    Node::Create("a").Add<Recorder>(calls).onFrame = [] { throw std::runtime_error("broken"); };
    Node::Create("b").Add<Recorder>(calls);
    Frames();
    // The second component still had its frame after the first one threw.
    EXPECT_EQ(calls.back(), "b frame");
    EXPECT_EQ(Logged("broken"), 1);
    expectedExceptions = 1;
}

TEST_F(NodeTest, WhileCoveredOnlyTheCoverRuns) {
    Node::Create("game").Add<Recorder>(calls);
    Node::Create("cover").SetRunsWhilePaused(true).Add<Recorder>(calls);
    Application::Cover();
    Frames();
    EXPECT_EQ(calls.back(), "cover pause");

    // Drops everything up to the pause, so that the next frame is seen alone.
    Taken();
    const double pausedAt = Time::Now();
    Frames();
    EXPECT_THAT(Taken(), ElementsAre("cover frame"));
    EXPECT_EQ(Time::Now(), pausedAt);
}

TEST_F(NodeTest, RectanglesFollowTheirParentAndReparentingKeepsThePose) {
    Node& parent = Node::Create("parent").Place({100, 0}, {200, 100});
    Node& child = parent.AddChild("child").Stretch({.left = 10, .top = 20});
    // The parent spans 0 to 200 across and -50 to 50 in height; 10 off the left and 20 off the top
    // leave this.
    EXPECT_EQ(child.WorldRect(), (Rect{{10, -50}, {200, 30}}));
    parent.SetSize({400, 100});
    // Twice as wide about the same centre, the parent starts at -100, and the margin of 10 still
    // holds.
    EXPECT_EQ(child.WorldRect(), (Rect{{-90, -50}, {300, 30}}));

    Node& loose = Node::Create("loose").SetPosition({5, 6, 7});
    // The new parent is scaled and turned, so the local pose has to change for the one in the
    // world to stay the same.
    loose.SetParent(&parent.SetScale(2).SetAngle(90));
    EXPECT_LT(Length(loose.Position() - Vec3(5, 6, 7)), 1e-3);
    EXPECT_FLOAT_EQ(loose.WorldScale().x, 1);
    EXPECT_FLOAT_EQ(loose.WorldAngle(), 0);
    // A node cannot go beneath its own child.
    EXPECT_THROW(parent.SetParent(&loose), std::logic_error);
}

Routine CallForEver(Action action) {
    while (true) {
        co_await NextFrame();
        action();
    }
}

// The body has no use for the first parameter; it is there to make that object the task's owner.
Task<> CallAsTask(const Object&, Action action) {
    co_await CallForEver(action);
}

TEST_F(NodeTest, NothingOfANodeRunsAfterItDestroysItself) {
    Signal<> signal;
    // Each entry gives a node the same action by another route. Those that can repeat would call
    // it again if they outlived the node.
    const std::vector<std::pair<std::string, std::function<void(Node&, Action)>>> ways = {
        {"frame", [&](Node& node, Action action) { node.Add<Recorder>(calls).onFrame = action; }},
        {"routine", [](Node& node, Action action) { node.Start(CallForEver(action)); }},
        {"task", [](Node& node, Action action) { CallAsTask(node, action); }},
        {"tween", [](Node& node, Action action) { Tween(node, 1, [action](float) { action(); }); }},
        {"sequence", [](Node& node, Action action) { Sequence(node).Call(action).Call(action); }},
        {"delayed call", [](Node& node, Action action) { node.After(0, action); }},
        {"posted call", [](Node& node, Action action) { MainThread(node).Post(action); }},
        {"listener", [&](Node& node, Action action) { signal.Connect(node, action); }},
    };

    for (const auto destroy : {&Node::Destroy, &Node::DestroyNow}) {
        for (const auto& [name, arrange] : ways) {
            Node& parent = Node::Create("parent");
            const Ref<Node> child = parent.AddChild("child");
            int runs = 0;
            const Action destroyParent = [&] {
                // Only the first run may touch the parent, which is gone afterwards. Later runs
                // would merely raise the count.
                if (++runs == 1) (parent.*destroy)();
            };
            arrange(*child, destroyParent);
            // A second one on the child and another on the parent are still due when the first
            // destroys them all, so the walk over them must skip what has just died.
            arrange(*child, destroyParent);
            arrange(parent, destroyParent);

            for (int frame = 0; frame < 3; ++frame) {
                // Only listeners run from here; the other ways run within the frames.
                signal.Emit();
                Frames();
            }
            // Exactly one: none would mean that the action was never reached, and more that
            // something ran on after the destruction.
            EXPECT_EQ(runs, 1) << name;
            EXPECT_FALSE(child) << name;
        }
    }
}

TEST_F(NodeTest, AChildMayDestroyItsParentInTheMiddleOfAnyWalkOfTheTree) {
    for (const auto destroy : {&Node::Destroy, &Node::DestroyNow}) {
        for (const std::string walk : {"enable", "first", "frame", "late", "pause", "resume", "disable", "destroy"}) {
            // Inactive while it is put together, so that all three children wake in one walk,
            // after the callback is in place.
            const Ref<Node> parent = Node::Create("parent").SetActive(false);
            std::vector<Ref<LateRecorder>> recorders;
            for (const char* name : {"a", "b", "c"}) {
                recorders.emplace_back(parent->AddChild(name).Add<LateRecorder>(calls));
            }
            recorders[1]->onCall = [&, destroyed = false](std::string_view call) mutable {
                // Acts once only, because destroying the parent itself brings a disable and a
                // destroy to this child, which would otherwise set it off again.
                if (call == walk && !std::exchange(destroyed, true)) (*parent.*destroy)();
            };

            // From here on each stage is brought about in turn: waking and a frame, then pause,
            // resume, disable and destroy. Whichever one is being tested ends the parent early, so
            // the later steps first ask whether it is still there.
            parent->SetActive(true);
            Frames();
            Application::Cover();
            Frames();
            Application::Uncover();
            Frames();
            if (parent) parent->SetActive(false).SetActive(true);
            Frames();
            if (parent && walk == "destroy") parent->Destroy();
            Frames(2);

            const Calls all = Taken();
            const auto end = std::ranges::find(all, "b " + walk);
            ASSERT_NE(end, all.end()) << walk;
            // Once the middle child has acted, its siblings may only be torn down. A frame or
            // pause that still reached the third child would show up here.
            for (auto call = end + 1; call != all.end(); ++call) {
                EXPECT_TRUE(call->ends_with(" disable") || call->ends_with(" destroy")) << walk << ": " << *call;
            }
            for (const char* name : {"a ", "b ", "c "}) {
                // However the walk was cut short, no child is skipped or destroyed twice.
                EXPECT_EQ(std::ranges::count(all, name + std::string("destroy")), 1) << walk << ": " << name;
            }
            EXPECT_TRUE(std::ranges::none_of(recorders, [](const Ref<LateRecorder>& recorder) {
                return bool(recorder);
            })) << walk;
        }
    }
}

}  // namespace
}  // namespace frellow
