/*
 * Drives coroutines of two kinds through simulated frames: routines, which a component starts and
 * which stop when it is deactivated, and tasks, which carry a result or an error to whoever awaits
 * them. The script component supplies the coroutines and writes down the frame numbers at which
 * they resume, so a test can compare exact frames. The last two tests bring in real threads, whose
 * calls and results come back to the main thread as frames run.
 */
#include "engine/async/routine.h"

#include <atomic>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "engine/async/task.h"
#include "engine/async/worker.h"
#include "engine/core/main_thread.h"
#include "tests/engine/support/engine_test.h"

namespace frellow {
namespace {

using testing::ElementsAre;

class Script : public Component {
public:
    // Notes the frame after each kind of wait except between the second and the end of the frame,
    // which share one note.
    Routine Waits() {
        Note();
        co_await NextFrame();
        Note();
        co_await Second();
        co_await EndOfFrame();
        Note();
        co_await Until([this] { return go; });
        Note();
    }

    Routine Second() { co_await Seconds(1); }

    Routine RealSecond() {
        co_await RealSeconds(1);
        Note();
    }

    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("inner");
    }

    Task<std::string> Catch() {
        try {
            co_await Throw();
        } catch (const std::exception& error) {
            co_return error.what();
        }
        co_return "";
    }

    // Its input is itself a task, so calls can be nested to make a chain.
    Task<int> Double(Task<int> input) { co_return 2 * co_await input; }

    std::vector<std::int64_t> frames;
    bool go = false;

private:
    void Note() { frames.push_back(Time::Frame()); }
};

class RoutineTest : public EngineTest {
protected:
    void Assemble() override { script = Node::Create("script").Add<Script>(); }

    Ref<Script> script;
};

TEST_F(RoutineTest, EachWaitEndsOnItsFrame) {
    const RoutineHandle handle = script->Start(script->Waits());
    Frames(99);
    EXPECT_TRUE(handle.IsRunning());
    script->go = true;
    Frames();
    // Starting runs the routine up to its first wait, hence frame 0. The next frame is 1, a second
    // is 60 frames more, and the end of that frame is still 61. The flag is set after frame 99, so
    // it is seen in frame 100.
    EXPECT_THAT(script->frames, ElementsAre(0, 1, 61, 100));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, RealTimeIgnoresTheTimeScaleAndCountsTimeAway) {
    Time::SetScale(0);
    const RoutineHandle gameTime = script->Start(script->Second());
    script->Start(script->RealSecond());
    Away(0.5);
    Run(2);
    // Half of the real second passes while away and the other half takes 30 frames. The routine
    // that waits in game time stays where it is, as the scale is 0.
    EXPECT_THAT(script->frames, ElementsAre(30));
    EXPECT_TRUE(gameTime.IsRunning());
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButNotTasks) {
    const Promise<int> input;
    const Task<int> task = script->Double(input.GetTask());
    script->Start(script->RealSecond());
    // Off and on again at once: the routine stays stopped, while the task still takes its input
    // and gives 8.
    script->GetNode().SetActive(false).SetActive(true);
    input.Resolve(4);
    Run(2);
    EXPECT_TRUE(script->frames.empty());
    EXPECT_EQ(task.Result(), 8);
}

TEST_F(RoutineTest, AChainOfTasksCompletesWithinOneFrameOrAtOnce) {
    // The input is ready, so the task is done before any frame has run.
    EXPECT_EQ(script->Double(Ready(1)).Result(), 2);

    const Promise<int> input;
    int result = 0;
    script->Double(script->Double(input.GetTask())).Then(owner, [&](const Task<int>& task) { result = task.Result(); });
    input.Resolve(3);
    Frames();
    EXPECT_EQ(result, 12);
}

TEST_F(RoutineTest, FailuresReachWhoeverWaitsAndAreOtherwiseLogged) {
    const Task<std::string> caught = script->Catch();
    Frames();
    EXPECT_EQ(caught.Result(), "inner");
    EXPECT_EQ(Log::ExceptionCount(), 0);

    const Promise<int> input;
    script->Double(input.GetTask());
    script->Start(script->Throw());
    input.Reject("nobody looks");
    Frames();
    // The two that nobody waits for: the rejected task and the routine that threw.
    expectedExceptions = 2;
}

TEST_F(RoutineTest, ATaskWhoseOwnerGoesIsCancelled) {
    // Nothing resolves this promise, so the task is still waiting when its owner goes.
    const Task<int> task = script->Double(Promise<int>().GetTask());
    script->Destroy();
    Frames();
    EXPECT_THROW(task.Result(), TaskCancelled);
}

TEST_F(RoutineTest, CallsPostedByOtherThreadsRunOnTheMainThread) {
    constexpr int kCalls = 200;
    const MainThread mainThread(owner);
    // A plain int is enough, since the posted calls that change it run on the main thread alone.
    int calls = 0;
    const auto post = [&] {
        for (int i = 0; i < kCalls; ++i) mainThread.Post([&] { ++calls; });
        Log::Info("posted");
    };
    {
        const std::jthread first(post);
        const std::jthread second(post);
        Frames(10);
    }
    // Both threads were joined at the end of the block, so all 400 calls have been posted by now,
    // and this frame runs those still in the queue.
    Frames();
    EXPECT_EQ(calls, 2 * kCalls);
}

TEST_F(RoutineTest, WorkOnAnotherThreadEndsInALaterFrameOrWithItsOwner) {
    // The frames of a test are much quicker than a thread can start, so they are slowed to the thread's pace.
    const auto finish = [this](const auto& task) {
        // Gives up after 10,000 frames, at least ten seconds, so that a lost result fails the test
        // and does not hang it.
        for (int frame = 0; frame < 10'000 && !task.IsDone(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames();
        }
        return task.IsDone();
    };
    std::promise<int> input;
    const Task<int> doubled = OnWorker(*script, [value = input.get_future()]() mutable { return 2 * value.get(); });
    // The worker is blocked on its input until the value is set below, so these frames cannot find
    // the task done, however fast the thread is.
    Frames(3);
    EXPECT_FALSE(doubled.IsDone());
    input.set_value(21);
    ASSERT_TRUE(finish(doubled));
    EXPECT_EQ(doubled.Result(), 42);

    const Task<int> failed = OnWorker(*script, []() -> int { throw std::runtime_error("no pixels"); });
    ASSERT_TRUE(finish(failed));
    EXPECT_EQ(failed.Error(), "no pixels");

    // The owner waits for the work that it leaves behind, which may still use what it was given.
    std::promise<void> go;
    std::atomic<bool> hasEnded = false;
    const Task<bool> orphan = OnWorker(*script, [wait = go.get_future(), &hasEnded]() mutable {
        wait.get();
        return hasEnded = true;
    });
    // Another thread has to let the work go, as this one may be blocked below, waiting for that
    // work to end.
    const std::jthread release([&go] { go.set_value(); });
    script->Destroy();
    Frames();
    EXPECT_TRUE(hasEnded);
    EXPECT_THROW(orphan.Result(), TaskCancelled);
}

}  // namespace
}  // namespace frellow
