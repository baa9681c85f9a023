/*
 * Measures a launch from outside, by running the program as a child process with a preloaded
 * probe. The probe writes to the pipe only once the first frame is drawn, so the first byte stops
 * the clock, and the text that follows holds the peak memory. The benchmark divides the game's
 * best launch by the bare program's best.
 */
#include "bench/first_frame.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <benchmark/benchmark.h>

#include "bench/goals.h"
#include "bench/meters.h"
#include "engine/files/resources.h"
#include "engine/graphics/sdl.h"
#include "tests/engine/support/engine_test.h"

namespace frellow {
namespace {

constexpr int kLaunches = 10;

void Launch(benchmark::State& state) {
    double game = std::numeric_limits<double>::max();
    double bare = game;
    for (auto _ : state) {
        bare = std::min(bare, FirstFrame::Of("bare").seconds);
        const double seconds = FirstFrame::Of("frellow").seconds;
        game = std::min(game, seconds);
        state.SetIterationTime(seconds);
    }
    Goals::Record({.name = "First frame",
                   .figure = game / bare,
                   .limit = 2.5,
                   .unit = "x bare",
                   .detail = fmt::format("{:.0f} ms, bare {:.0f} ms", game * 1e3, bare * 1e3)});
}
BENCHMARK(Launch)->Iterations(kLaunches)->UseManualTime();

}  // namespace

FirstFrame FirstFrame::Of(std::string_view program) {
    const TemporaryFolder data;
    const std::string command =
        fmt::format("cd '{}' && LD_PRELOAD=./libfirst_frame_probe.so exec ./{} --size 540x960 --data '{}' 2>/dev/null",
                    (Resources::DefaultFolder().parent_path() / "bin").string(), program, data.Path().string());

    const double start = Meters::Wall();
    // Declared after the folder, so pclose has waited for the process to end before the folder
    // object goes.
    const Sdl::Handle<std::FILE, pclose> output(popen(command.c_str(), "r"));
    // Blocks until the probe writes. A program that ends without a frame closes the pipe, which
    // reads as EOF.
    const bool hasDrawn = output && std::fgetc(output.get()) != EOF;
    const double seconds = Meters::Wall() - start;
    if (!hasDrawn) throw std::runtime_error(fmt::format("{} drew no frame.", program));

    std::string status(BUFSIZ, '\0');
    // The first byte is already taken, so the text lacks it; the memory field is found by its name
    // further on.
    status.resize(std::fread(status.data(), 1, status.size(), output.get()));
    return {seconds, Meters::PeakMemory(status)};
}

}  // namespace frellow
