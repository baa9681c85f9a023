/*
 * Puts a benchmark in charge of the scenario fixture's frames. The fixture steps through the
 * device object made here, which hands each frame to the benchmark's Frame. The other methods lead
 * the game to the state to be measured, by playing or by pressing buttons.
 */
#include "bench/bench_game.h"

#include "bench/bare/finish_drawing.h"
#include "engine/audio/mixer.h"
#include "engine/graphics/sdl.h"
#include "tests/engine/support/frame_stepper.h"
#include "ui/popups/shown_popups.h"

namespace frellow {

/// The devices of one run, which also hand its frames to the benchmark.
class BenchGame::Desktop final : public FrameStepper {
public:
    explicit Desktop(BenchGame& game)
        : game_(game), window_(SDL_CreateWindow("", 0, 0, game.windowSize.x, game.windowSize.y, 0)) {}

    void Step(Engine&, double) override { game_.Frame(); }
    SDL_Window& Window() const { return *window_; }

private:
    BenchGame& game_;
    // Members are built in the order of their declaration: video must be up before the window, and
    // the window before its renderer. They go in reverse.
    Sdl::Subsystem video_{SDL_INIT_VIDEO, "Cannot draw without a display"};
    Sdl::Window window_;
    Renderer renderer_{*window_};
    Mixer mixer_;
};

void BenchGame::Assemble() {
    Provide<FrameStepper, Desktop>(*this);
    ScreenWalk::Assemble();
}

void BenchGame::FinishDrawing() {
    frellow::FinishDrawing(SDL_GetRenderer(&static_cast<Desktop&>(Use<FrameStepper>()).Window()));
}

void BenchGame::ReachMidGame(int level) {
    DealLevel(level, EndGameMode::Basic, "");
    PlayHalfOfTheDeal();
    Run(3);
}

void BenchGame::GoOnToNextDeal() {
    const Ref<Solitaire::GameManager> previous = Solitaire::GameManager::Instance();
    // A manager from the level before must be gone as well, or its finished table could pass for
    // the new deal.
    const auto isDealt = [&] { return !previous && Solitaire::GameManager::Instance() && Table().IsInit(); };
    constexpr int kPatience = 100;
    for (int tries = 0; !isDealt() || !Table().IsAtRest() || !ShownPopups().empty(); ++tries) {
        ASSERT_LT(tries, kPatience) << Look().at("popups") << Look().at("buttons");
        // One button a round, the first in this order that can be pressed, so Play gets its turn
        // only when no other can be.
        for (const char* button : {"NoThanks", "Skip", "Collect", "MaybeLater", "LetsPlay", "Close", "Play"}) {
            if (!CanPress(button)) continue;
            Press(button);
            break;
        }
        Run(1);
    }
}

}  // namespace frellow
