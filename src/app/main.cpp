/*
 * Starts the desktop game: RunProgram reads the options, then the callback builds the run and
 * shows its engine in a window.
 */
#include "app/game_run.h"
#include "app/options.h"
#include "engine/window/window.h"

int main(int argc, char** argv) {
    using namespace frellow;
    return RunProgram(argc, argv, "Frellow Solitaire, a game of Klondike.", [](const Options& options) {
        GameRun game = GameRun::OnDesktop(options);
        Window(game.GetEngine(), {.title = "Frellow Solitaire", .icon = "home/app_icon", .size = options.size}).Run();
    });
}
