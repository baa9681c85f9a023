/*
 * Sets up the state of one run, advances it frame by frame and takes it down again. The
 * constructor fills values kept in RunLocal, which Step, Skip and the lifecycle setters then read
 * or change. Step moves the clocks first, so that the calls it makes afterwards in a fixed order
 * see the new time, and StepPhysics uses up the game time that Step has added to the backlog.
 */
#include "engine/engine.h"

#include <cmath>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/async/fiber.h"
#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/files/prefs.h"
#include "engine/files/resources.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/lifecycle.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace frellow {
namespace {

/// After a hitch the game goes on from where it was instead of leaping ahead.
constexpr double kLongestFrameSeconds = 1.0 / 3;

}  // namespace

Engine::Engine(const EngineSettings& settings)
    : lock_(settings.dataFolder), log_(settings.dataFolder / "game.log", settings.logToTerminal) {
    RunLocal<Files::Folders>() = {settings.dataFolder,
                                  settings.assetFolder.empty() ? Resources::DefaultFolder() : settings.assetFolder};

    Clocks& clocks = RunLocal<Clocks>();
    clocks.utcOffsetSeconds = settings.utcOffsetSeconds;
    clocks.wallClock = settings.wallClock;
    if (!clocks.wallClock) {
        // The virtual clock follows realNow, so 2.5 real seconds put it 2500 ms past the start,
        // and Skip moves it too.
        clocks.wallClock = [&clocks, start = settings.virtualStart] {
            return start + std::llround(clocks.realNow * 1000);
        };
    }

    Random() = RandomSource(settings.seed);
    // The complement gives the second source a seed that always differs from the first.
    CosmeticRandom() = RandomSource(~settings.seed);
    Screen::Resize(settings.screenSize);
}

Engine::~Engine() {
    // Coroutines hold on to components, and components to the other values of the run.
    RunLocal<Scheduler>().Clear();
    RunLocal<World>().Clear();
}

void Engine::Step(double seconds) {
    Clocks& clocks = RunLocal<Clocks>();
    World& world = RunLocal<World>();
    Scheduler& scheduler = RunLocal<Scheduler>();

    // The cap comes before the scale: a step of 0.5 s at scale 2 gives 2/3 s of game time, while
    // the real clocks still take the full 0.5 s.
    const double gameSeconds = clocks.paused ? 0 : std::min(seconds, kLongestFrameSeconds) * clocks.scale;
    ++clocks.frame;
    clocks.realNow += seconds;
    clocks.realDelta = static_cast<float>(seconds);
    clocks.now += gameSeconds;
    clocks.delta = static_cast<float>(gameSeconds);
    physicsBacklog_ += gameSeconds;

    MainThread::Drain();
    Guarded(Scenes::LoadPending);
    Input::BeginFrame();
    Guarded(Pointer::Dispatch);
    world.CallFirstFrame();
    StepPhysics();
    world.CallFrame();
    Tween::UpdateAll();
    scheduler.Run(WakePoint::Frame);

    // What this frame has made starts before it is first drawn.
    world.CallFirstFrame();
    world.CallLateFrame();
    Guarded(Layout::Update);
    scheduler.Run(WakePoint::EndOfFrame);

    world.DismantleQueued();
    // Coroutines can hold on to components, so they are swept before the dismantled objects are
    // freed.
    scheduler.Sweep();
    world.FreeDismantled();
    RunLocal<Lifecycle>().Announce();
}

void Engine::StepPhysics() {
    // Less than one step stays in the backlog for later frames: 2.5 steps' worth runs two and
    // keeps a half.
    for (; physicsBacklog_ >= Time::kPhysicsStep; physicsBacklog_ -= Time::kPhysicsStep) {
        RunLocal<World>().CallPhysicsStep();
        if (Physics2D::GetMode() == Physics2D::Mode::Automatic) Physics2D::Simulate(Time::kPhysicsStep);
        RunLocal<Scheduler>().Run(WakePoint::PhysicsStep);
    }
}

void Engine::Skip(double seconds) {
    // Game time, the frame count and the physics backlog stay as they are, so the game does not
    // catch up afterwards.
    RunLocal<Clocks>().realNow += seconds;
}

void Engine::SetInBackground(bool inBackground) {
    RunLocal<Lifecycle>().inBackground = inBackground;
    RunLocal<Lifecycle>().Announce();
}

void Engine::SetFocused(bool focused) {
    RunLocal<Lifecycle>().windowFocused = focused;
    RunLocal<Lifecycle>().Announce();
}

void Engine::Quit() {
    if (std::exchange(hasQuit_, true)) return;
    RunLocal<World>().CallQuit();
    Guarded([] { RunLocal<Lifecycle>().quitting.Emit(); });
    // Comes last so that preferences changed by the quit calls are written too.
    Prefs::Save();
}

}  // namespace frellow
