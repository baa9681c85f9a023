// The longest frames, where the game has most to do at once.

#include <map>

#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "bench/goals.h"
#include "bench/meters.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/ui/recycling_list.h"
#include "flow/map/map_loader.h"
#include "flow/startup/loading_controller.h"
#include "tests/solitaire/support/player/table_player.h"

namespace frellow {
namespace {

/// The seconds of the longest frame at each place.
using LongestFrames = std::map<std::string, double, std::less<>>;

/// Draws and times every frame after the loading screen. Our own work is the step, with its waits for the disk, and
/// all that this thread does to draw, uploads included; the window is tiny, which leaves out the filling of pixels.
class HitchBench final : public BenchGame {
public:
    HitchBench() { windowSize = {8, 8}; }

    LongestFrames LoadLevels() {
        OpenMapAt(kOrdinaryLevel);
        longest_ = 0;
        StartLevel();
        Note("the first level");
        EXPECT_TRUE(Solitaire::TablePlayer([this] { Frames(); }).Win());
        WaitFor("PopupWin");
        longest_ = 0;
        GoOnToNextDeal();
        Note("the next level");
        return places_;
    }

    LongestFrames OpenPopups() {
        Walk([this](std::string_view stop) {
            Note(stop);

            // The walk opens some popups by a call between two frames, which counts towards the next.
            callStart_ = Call{Time::Frame(), Meters::Undisturbed()};
        });
        return places_;
    }

    LongestFrames ScrollMap() {
        constexpr float kNotchesInFrame = 6;
        OpenMapAt(kOrdinaryLevel);
        const ScrollView& view = Scenes::FindAll<MapLoader>().at(0)->GetNode().Get<RecyclingList>()->View();
        Input::PushMove(Vec2(Screen::Size()) / 2.0f);
        longest_ = 0;
        for (const float end : {view.MaxScroll(), 0.0f}) {
            const auto turnWheel = [&] {
                Input::PushWheel(end > 0 ? -kNotchesInFrame : kNotchesInFrame);
                return std::abs(view.Scroll() - end) < 1;
            };
            EXPECT_TRUE(RunUntil(turnWheel, 600)) << view.Scroll() << " is short of " << end;
        }
        Note(fmt::format("{:.0f} screens", view.MaxScroll() / view.ViewLength()));
        return places_;
    }

private:
    struct Call {
        std::int64_t frame;
        double time;
    };

    void Frame() override {
        const std::optional<Call> call = std::exchange(callStart_, {});
        const double start = call && call->frame == Time::Frame() ? call->time : Meters::Undisturbed();
        Step();
        const double stepSeconds = Meters::Undisturbed() - start;
        const double drawingStart = Meters::Processor();
        const bool hasDrawn = Present() > 0;
        const double seconds = stepSeconds + Meters::Processor() - drawingStart;
        if (hasDrawn) FinishDrawing();
        if (seconds > longest_ && !IsLoading()) longest_ = seconds;
    }

    static bool IsLoading() { return std::ranges::any_of(Scenes::FindAll<LoadingController>(), &Component::IsRunning); }

    void Note(std::string_view place) { places_.emplace(place, std::exchange(longest_, 0)); }

    double longest_ = 0;
    std::optional<Call> callStart_;
    LongestFrames places_;
};

/// Every run starts from a launch, with nothing cached. The runs are alike, so each place counts with its best.
void LongestFrame(benchmark::State& state, const char* name, LongestFrames (HitchBench::*run)()) {
    LongestFrames best;
    const auto worstOf = [](const LongestFrames& places) {
        return *std::ranges::max_element(places, {}, &LongestFrames::value_type::second);
    };
    for (auto _ : state) {
        const LongestFrames places = (HitchBench().*run)();
        for (const auto& [place, seconds] : places) {
            double& least = best.try_emplace(place, seconds).first->second;
            least = std::min(least, seconds);
        }
        state.SetIterationTime(worstOf(places).second);
    }
    const auto [place, seconds] = worstOf(best);
    Goals::Record({.name = fmt::format("Longest frame, {}", name),
                   .figure = seconds * 1e3,
                   .limit = 16,
                   .unit = "ms",
                   .detail = best.size() > 1 ? fmt::format("{}, of {} places", place, best.size()) : place});
}

BENCHMARK_CAPTURE(LongestFrame, Level, "loading a level", &HitchBench::LoadLevels)->Iterations(3)->UseManualTime();
BENCHMARK_CAPTURE(LongestFrame, Popups, "opening a popup", &HitchBench::OpenPopups)->Iterations(2)->UseManualTime();
BENCHMARK_CAPTURE(LongestFrame, Map, "scrolling the map", &HitchBench::ScrollMap)->Iterations(2)->UseManualTime();

}  // namespace
}  // namespace frellow
