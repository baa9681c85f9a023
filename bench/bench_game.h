#pragma once

#include <functional>

#include "engine/rendering/renderer.h"
#include "tests/scenarios/support/screen_walk.h"

namespace frellow {

/// The whole game, led by real input as in the scenarios, with a renderer and a mixer as it has on the desktop.
/// A benchmark derives from it and says in `Frame` what it does around each step.
class BenchGame : public ScreenWalk {
public:
    /// The fixture's copy of the log would grow with every level and be counted as the game's memory.
    BenchGame() {
        settings.logToTerminal = false;
        keepsLog = false;
    }
    ~BenchGame() override { TearDown(); }

protected:
    /// A level without lessons or gifts.
    static constexpr int kOrdinaryLevel = 14;

    /// Every frame of the fixture goes through here.
    virtual void Frame() { Step(); }
    void Step() { engine->Step(kFrameSeconds); }
    static int Present() { return Renderer::Current()->Present(); }

    /// Waits for the pixels, as showing them on a display would.
    static void FinishDrawing();

    /// From a fresh install to a table at rest with half of its deal played.
    void ReachMidGame(int level);

    /// From the map or a won level, past whatever comes up, until the next deal is at rest.
    void GoOnToNextDeal();

    /// The game lays out and paints for its screen in any case; a smaller window only spares the graphics driver.
    glm::ivec2 windowSize = settings.screenSize;

private:
    class Desktop;

    void Assemble() override;
    void TestBody() override {}
};

}  // namespace frellow
