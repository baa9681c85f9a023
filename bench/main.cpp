#include <cstdlib>

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include "bench/goals.h"

/// Takes Google Benchmark's options. Fails when a goal is missed, or the game did not go where it was led.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", true);
    GTEST_FLAG_SET(throw_on_failure, true);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    return frellow::Goals::Print() ? EXIT_SUCCESS : EXIT_FAILURE;
}
