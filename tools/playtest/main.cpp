#include <iostream>

#include "app/game_run.h"
#include "app/options.h"
#include "app/playtest/playtest.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/rendering/renderer.h"

namespace frellow {
namespace {

/// The virtual wall clock is kept with the data, so that a second run goes on from where the first ended.
void Play(const Options& options) {
    const Files::Path clockFile = options.dataFolder / "playtest_clock";
    std::error_code unreadable;
    const std::string clock = exists(clockFile, unreadable) ? Files::Read(clockFile).value_or("") : "";

    GameRun game = GameRun::OnVirtualTime(options, Strings::ParseInt64(clock).value_or(EngineSettings().virtualStart));
    Renderer::RequireForCaptures();
    Playtest(game.GetEngine()).Serve(std::cin, std::cout);
    Files::Replace(clockFile, std::to_string(Time::UnixMilliseconds()));
}

}  // namespace
}  // namespace frellow

int main(int argc, char** argv) {
    const std::string description =
        "Frellow Solitaire without a window. Reads one command a line, and answers each with a line of JSON:\n";
    return frellow::RunProgram(argc, argv, description + frellow::Playtest::kHelp, frellow::Play);
}
