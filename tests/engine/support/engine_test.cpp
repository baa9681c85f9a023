/*
 * Runs an engine inside each test and plays its user, clock and system. Launch builds the engine
 * from settings and lets Assemble fill the scene. The input helpers push events and then step
 * frames, so a test can check the result as soon as they return. Kill saves the clock and the
 * exception count before the engine goes, and TearDown compares the sum over the runs with what
 * the test expected.
 */
#include "tests/engine/support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/inspect.h"
#include "tests/engine/support/frame_stepper.h"

namespace frellow {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the final name over the X's, so it needs a buffer that it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "frellow-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder.");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

EngineTest::EngineTest() {
    settings.dataFolder = folder.Path();
}

void EngineTest::TearDown() {
    // Kill adds the last run's exceptions to the sum, so it has to come before the comparison.
    if (engine) Kill();
    EXPECT_EQ(exceptions_, expectedExceptions) << "exceptions caught by the frame loop";
}

void EngineTest::Launch() {
    engine = std::make_unique<Engine>(settings);
    if (keepsLog) Log::Listen(owner, [this](Log::Level, std::string_view line) { log_.emplace_back(line); });
    Assemble();
}

void EngineTest::Quit() {
    engine->Quit();
    Kill();
}

void EngineTest::Kill() {
    // The settings outlive the engine and carry this time into the next Launch.
    settings.virtualStart = Time::UnixMilliseconds();
    exceptions_ += Log::ExceptionCount();
    engine.reset();
}

void EngineTest::Relaunch() {
    Quit();
    Launch();
}

void EngineTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        FrameStepper* stepper = TryUse<FrameStepper>();
        stepper ? stepper->Step(*engine, kFrameSeconds) : engine->Step(kFrameSeconds);
    }
}

void EngineTest::Run(double seconds) {
    // Rounds, as the quotient can fall just short of a whole number: 0.2 seconds are 12 frames.
    Frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (double elapsed = 0; elapsed < limitSeconds; elapsed += kFrameSeconds) {
        if (condition()) return true;
        Frames();
    }
    // Looks once more, for a condition that came true in the last frame.
    return condition();
}

void EngineTest::Away(double seconds) {
    engine->SetInBackground(true);
    engine->Skip(seconds);
    engine->SetInBackground(false);
}

void EngineTest::Tap(Vec2 point) {
    Input::PushDown(point);
    Input::PushUp(point);
    Frames(2);
}

void EngineTest::Tap(const Node& node) {
    Tap(Screen::RectOf(node).Center());
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    Input::PushDown(from);
    Frames();
    for (int frame = 1; frame <= frames; ++frame) {
        // The last move has a fraction of 1 and lands on the end point. With fewer frames the same
        // way is covered faster, which matters to flings.
        Input::PushMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Frames();
    }
    Input::PushUp(to);
    Frames();
}

void EngineTest::Press(std::string_view name) {
    // A button that has just come under the last tap takes taps a moment later.
    RunUntil([name] { return Inspect::FindButton(name).has_value(); }, 1);
    const std::optional<Vec2> middle = Inspect::FindButton(name);
    // A failed ASSERT returns from Press without tapping, but the calling test goes on.
    ASSERT_TRUE(middle) << Inspect::DescribeMissingButton(name);
    Tap(*middle);
}

bool EngineTest::CanPress(std::string_view name) const {
    return Inspect::FindButton(name).has_value();
}

bool EngineTest::Shows(std::string_view text) const {
    return std::ranges::any_of(Inspect::Labels(),
                               [text](const auto& label) { return label.text.find(text) != label.text.npos; });
}

void EngineTest::Shot(const std::filesystem::path& file) {
    Renderer::Require().SaveScreenshot(file);
}

int EngineTest::Logged(std::string_view text) const {
    if (!keepsLog) ADD_FAILURE() << "This fixture keeps no log to count in.";
    return static_cast<int>(
        std::ranges::count_if(log_, [text](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace frellow
