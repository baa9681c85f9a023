// What the card table costs: a drawn frame, a frame at rest, play without drawing, and the hint search.

#include <limits>
#include <map>

#include <benchmark/benchmark.h>

#include "bench/bare/bare_window.h"
#include "bench/bare/finish_drawing.h"
#include "bench/bench_game.h"
#include "bench/goals.h"
#include "bench/meters.h"
#include "engine/core/time.h"
#include "solitaire/hints/test_card_logic_manager.h"
#include "tests/allocation/support/allocation_count.h"
#include "tests/solitaire/support/player/table_player.h"

namespace frellow {
namespace {

using namespace Solitaire;

/// The least time that a call took, which is the one that other programs disturbed least.
template <class Work>
double BestOf(int runs, Work work) {
    // Starts at the largest double so that the first run replaces it: runs of 1.4, 1.1 and 1.3 ms
    // give 1.1. The work is repeated as it stands, so it must not depend on being run just once.
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        const double start = Meters::Wall();
        work();
        best = std::min(best, Meters::Wall() - start);
    }
    return best;
}

/// Gives the bare window the same textures and triangles as the game's screen has now.
void CopyScreen(BareWindow& bare) {
    SceneWalk walk;
    DrawList list;
    SceneWalk::Paint(walk.OfScreen(), list);
    std::map<const Texture*, SDL_Texture*> copies;
    for (const DrawList::Batch& batch : list.Batches()) {
        // Keyed by the texture's address, so a texture that several batches share is read back and
        // uploaded once. The reference puts the new copy straight into the map.
        SDL_Texture*& copy = copies[batch.texture.get()];
        // A batch without a texture keeps a null copy, which SDL draws in the plain vertex
        // colours.
        if (batch.texture && !copy) {
            const Bitmap page = batch.texture->ReadPixels();
            copy = bare.AddTexture(page.size.x, page.size.y, page.pixels.data());
        }
        std::vector<SDL_Vertex> vertices;
        for (const auto& [position, uv, color] : batch.vertices) {
            // SDL takes a byte for each channel: 0.5 becomes 127.5 and is rounded to 128, and
            // anything past 1 stays at 255.
            const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); };
            // SDL_RenderGeometry refuses texture coordinates outside 0 to 1, hence the clamping.
            vertices.push_back({{position.x, position.y},
                                {byte(color.r), byte(color.g), byte(color.b), byte(color.a)},
                                {Clamp01(uv.x), Clamp01(uv.y)}});
        }
        bare.AddBatch(copy, std::move(vertices), batch.indices);
    }
}

/// Nine frames in ten must be ordinary; in the rest the table's clock ticks, a button pulses or a service answers.
void RecordOrdinary(std::string_view what, std::vector<double> counts) {
    // Of 1200 sorted frames the figure is the one at index 1080. The goal's limit is left at 0, so
    // it is met only if at least 1081 frames had a count of 0.
    std::ranges::sort(counts);
    Goals::Record({.name = fmt::format("Ordinary frame at rest, {}", what),
                   .figure = counts[counts.size() * 9 / 10],
                   .detail = fmt::format("none in {} of {} frames", std::ranges::count(counts, 0), counts.size())});
}

// Frame stays as the base class has it, a step without drawing, so these benchmarks draw only
// where they call Present themselves.
class TableBench final : public BenchGame {
public:
    // Sets a stepped and redrawn frame of the game against the same triangles drawn by the bare
    // window. Both wait for their pixels, so the times cover the drawing itself and not just its
    // submission.
    void DrawnFrame(benchmark::State& state) {
        constexpr int kFramesInTurn = 30;
        ReachMidGame(kOrdinaryLevel);
        Present();
        // SDL counts the starts of its video subsystem, so this window can come and go while the
        // game's own stays up.
        BareWindow bareWindow(windowSize.x, windowSize.y);
        CopyScreen(bareWindow);

        int drawCalls = 0;
        const auto gameFrame = [&] {
            Step();
            // A table at rest may have nothing new to draw; this makes Present draw in every run.
            Renderer::Current()->Invalidate();
            drawCalls = std::max(drawCalls, Present());
            FinishDrawing();
        };
        const auto bareFrame = [&] {
            bareWindow.Present();
            frellow::FinishDrawing(SDL_GetRenderer(&bareWindow.Handle()));
        };
        double game = std::numeric_limits<double>::max();
        double bare = game;
        for (auto _ : state) {
            // The two take turns in blocks of 30 frames, so that a slow spell of the machine is
            // likelier to touch both than one. Only the game's time is reported as the
            // iteration's.
            bare = std::min(bare, BestOf(kFramesInTurn, bareFrame));
            const double seconds = BestOf(kFramesInTurn, gameFrame);
            game = std::min(game, seconds);
            state.SetIterationTime(seconds);
        }
        Goals::Record({.name = "Mid-game frame, logic and drawing",
                       .figure = game / bare,
                       .limit = 1.25,
                       .unit = "x bare",
                       .detail = fmt::format("{:.2f} ms, bare {:.2f} ms", game * 1e3, bare * 1e3)});
        Goals::Record({.name = "Mid-game frame, draw calls", .figure = static_cast<double>(drawCalls), .limit = 12});
    }

    void FrameAtRest(benchmark::State& state) {
        ReachMidGame(kOrdinaryLevel);
        std::vector<double> allocations;
        std::vector<double> drawCalls;
        for (auto _ : state) {
            const std::int64_t before = AllocationCount();
            Step();
            const int calls = Present();
            // The count is read before the push, so the growth of these two lists is not charged
            // to the game.
            allocations.push_back(static_cast<double>(AllocationCount() - before));
            drawCalls.push_back(calls);
        }
        RecordOrdinary("allocations", allocations);
        RecordOrdinary("draw calls", drawCalls);
    }

    /// From the deal to the win, with the player's own looking at the table but not its planning.
    void PlayWithoutDrawing(benchmark::State& state) {
        double played = 0;
        double spent = 0;
        for (int level = kOrdinaryLevel; auto _ : state) {
            DealLevel(level++, EndGameMode::Basic, "");
            const Plan plan = FindPlan(DealModel::OfTable()).value();
            TablePlayer player([this] { Frames(); });
            // Two clocks run over the same moves, the game's own and this thread's. If 100 s of
            // play pass in 0.1 s of work, the figure is 1000.
            const double gameStart = Time::RealNow();
            const double start = Meters::Undisturbed();
            for (const PlannedMove& move : plan) ASSERT_TRUE(player.Play(move));
            const double seconds = Meters::Undisturbed() - start;
            state.SetIterationTime(seconds);
            spent += seconds;
            played += Time::RealNow() - gameStart;
        }
        Goals::Record({.name = "Play without drawing",
                       .figure = played / spent,
                       .bound = Goal::Bound::AtLeast,
                       .limit = 500,
                       .unit = "x real",
                       .detail = fmt::format("{:.0f} s of play, with its saves", played)});
    }

    /// On every board of the middle half of each deal, with the copying of the table.
    void HintSearch(benchmark::State& state) {
        constexpr int kSearchesOfBoard = 20;
        std::vector<double> times;
        for (int level = kOrdinaryLevel; auto _ : state) {
            DealLevel(level++, EndGameMode::Basic, "");
            const Plan plan = FindPlan(DealModel::OfTable()).value();
            TablePlayer player([this] { Frames(); });
            // For a plan of 40 moves, moves 0 to 29 are played, and the boards after moves 10 to
            // 29 are searched, 20 in all. The first quarter is played only to reach them.
            for (std::size_t move = 0; move < plan.size() * 3 / 4; ++move) {
                ASSERT_TRUE(player.Play(plan[move]));
                if (move < plan.size() / 4) continue;
                times.push_back(BestOf(kSearchesOfBoard, [] {
                    benchmark::DoNotOptimize(TestCardLogicManager::Search(TestCardLogicManager::CopyTable()));
                }));
            }
            // The benchmark is told the time of the deal's last board only; the goal below draws
            // on the boards of all the deals.
            state.SetIterationTime(times.back());
        }
        std::ranges::sort(times);
        Goals::Record(
            {.name = "Hint search, slowest board",
             .figure = times.back() * 1e6,
             .limit = 50,
             .unit = "us",
             .detail = fmt::format("median {:.1f} us of {} boards", times[times.size() / 2] * 1e6, times.size())});
    }
};

void DrawnFrame(benchmark::State& state) {
    TableBench().DrawnFrame(state);
}
// 15 iterations of 30 frames make 450 timed frames for each side.
BENCHMARK(DrawnFrame)->Iterations(15)->UseManualTime();

void FrameAtRest(benchmark::State& state) {
    TableBench().FrameAtRest(state);
}
// Twenty seconds: a little later the table offers an idle player its help.
BENCHMARK(FrameAtRest)->Iterations(1200)->Unit(benchmark::kMicrosecond);

void PlayWithoutDrawing(benchmark::State& state) {
    TableBench().PlayWithoutDrawing(state);
}
BENCHMARK(PlayWithoutDrawing)->Iterations(3)->UseManualTime();

void HintSearch(benchmark::State& state) {
    TableBench().HintSearch(state);
}
// Five iterations search the deals of levels 14 to 18.
BENCHMARK(HintSearch)->Iterations(5)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace frellow
