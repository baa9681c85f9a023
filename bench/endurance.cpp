// Memory over a long sitting. The peak is the whole process's, so this is the first benchmark to be linked and run.

#include <map>

#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "bench/first_frame.h"
#include "bench/goals.h"
#include "bench/meters.h"
#include "engine/core/time.h"
#include "tests/solitaire/support/player/table_player.h"

namespace frellow {
namespace {

constexpr int kEarlyLevels = 20;
constexpr int kWarmLevels = 200;
constexpr int kLevels = 400;

/// Wins level after level in one run, each by its first card on a foundation, and draws a frame every other second.
/// The caches fill over the first levels; a heap that still grows after the warm levels is a leak.
class EnduranceBench final : public BenchGame {
public:
    void PlayLevels(benchmark::State& state) {
        SetShortLevels();
        LaunchToTitle();
        std::map<int, double> heap;
        double warmPeak = 0;
        for (int level = 1; auto _ : state) {
            GoOnToNextDeal();
            ASSERT_TRUE(Solitaire::TablePlayer([this] { Frames(); }).Win()) << "level " << level;
            WaitFor("PopupWin");
            if (level == kWarmLevels) warmPeak = Meters::PeakMemory();
            if (level == kEarlyLevels || level == kWarmLevels || level == kLevels) heap[level] = Meters::HeapInUse();
            ++level;
        }

        const double peak = Meters::PeakMemory();
        const double bare = FirstFrame::Of("bare").peakMegabytes;
        Goals::Record({.name = "Peak memory, over bare",
                       .figure = peak - bare,
                       .limit = 100,
                       .unit = "MB",
                       .detail = fmt::format("{:.0f} MB, bare {:.0f} MB", peak, bare)});
        Goals::Record({.name = fmt::format("Peak memory, {} levels over {}", kLevels, kWarmLevels),
                       .figure = peak - warmPeak,
                       .unit = "MB",
                       .detail = fmt::format("{:.0f} MB at level {}", warmPeak, kWarmLevels)});
        Goals::Record(
            {.name = fmt::format("Heap in use, level {} over {}", kLevels, kWarmLevels),
             .figure = heap[kLevels] - heap[kWarmLevels],
             .limit = 1,
             .unit = "MB",
             .detail = fmt::format("{:.1f} MB at level {}, {:.1f} MB at {}, {:.1f} MB at {}", heap[kEarlyLevels],
                                   kEarlyLevels, heap[kWarmLevels], kWarmLevels, heap[kLevels], kLevels)});
    }

private:
    void SetShortLevels() {
        SetShortLevel(1);
        nlohmann::json file = nlohmann::json::parse(services);
        nlohmann::json& goals = file.at("remoteConfig").at("level_goal_config");
        for (int level = 2; level <= kLevels; ++level) {
            goals.push_back(nlohmann::json(goals.front()));
            goals.back()["levelId"] = level;
        }
        services = file.dump();
    }

    void Frame() override {
        constexpr int kFramesToDrawn = 120;
        Step();
        if (Time::Frame() % kFramesToDrawn != 0) return;
        Present();
        FinishDrawing();
    }
};

void PlayLevels(benchmark::State& state) {
    EnduranceBench().PlayLevels(state);
}
BENCHMARK(PlayLevels)->Iterations(kLevels);

}  // namespace
}  // namespace frellow
