/*
 * Plays the game with random taps, drags, faults and restarts, and fails when an unhandled
 * exception is logged, the table cannot be reached again or the deck is not whole. Act makes one
 * input, and after each the test looks at what the log listener has gathered. After every 250
 * inputs FindTheTable has to get back to a playable table, where the cards are counted. One random
 * source makes all the choices and also seeds the game, so adding, removing or reordering a draw
 * changes what a given seed replays.
 */
#include <array>
#include <set>

#include "engine/application.h"
#include "engine/core/random.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/ui/inspect.h"
#include "engine/ui/pointer.h"
#include "foundation/core/fb_utils.h"
#include "tests/scenarios/soak/soak_settings.h"
#include "tests/scenarios/support/game_test.h"
#include "tests/solitaire/support/table_test.h"
#include "ui/popups/shown_popups.h"

namespace frellow {
namespace {

using namespace Solitaire;

// Mishap picks from this list and FindTheTable clears the same list, so a service added here is
// both disturbed and restored.
constexpr std::array kServices{"attribution", "auth",      "bidding", "cloud",       "http",   "mediation",
                               "messaging",   "nativeAds", "network", "offers",      "review", "playToEarn",
                               "share",       "social",    "store",   "remoteConfig"};
// Two of the five are no fault at all, so that services also recover while the monkey plays.
constexpr std::array kFaults{Fault::Fail(), Fault::Stall(), Fault::Late(3), Fault{}, Fault{}};

/// Plays the whole game with no plan at all. The parameter names the services file.
class MonkeyTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void Assemble() override {
        // Listens before the game is assembled, so that an exception during assembly is caught
        // too.
        Log::Listen(owner, [this](Log::Level, std::string_view line) {
            if (line.starts_with("Unhandled exception")) escaped += line;
        });
        GameTest::Assemble();
    }

    static GameManager* RunningTable() {
        GameManager* table = GameManager::Instance();
        return table && table->IsRunning() && table->IsInit() ? table : nullptr;
    }

    static bool IsPlayable() {
        const GameManager* table = RunningTable();
        // A table can be at rest under a popup, so the stock must also have nothing lying over it.
        return table && table->IsFree() && table->IsAtRest() && !Application::IsPaused() && Time::Scale() == 1 &&
               !Pointer::TopmostAt(Screen::PositionOf(table->StockSnapManager().GetNode()));
    }

    Vec2 SomePoint() {
        const GameManager* table = RunningTable();
        if (!table || random.Range(0, 5) == 0) return Vec2{random.Value(), random.Value()} * Screen::Size();
        const SnapManager& pile = *FBUtils::PickRandom(table->AllPiles(), random);
        // An empty pile still gives a point, which lets drags end on an empty column.
        return pile.HasCard() ? TouchPointOf(*pile.GetTopCard()) : Screen::PositionOf(pile.GetNode());
    }

    void PressAnyButton() {
        const std::vector<Inspect::ButtonInfo> buttons = Inspect::Buttons();
        const Vec2 point = buttons.empty() ? SomePoint() : FBUtils::PickRandom(buttons, random).rect.Center();
        Tap(point);
        if (random.Range(0, 8) == 0) Tap(point);
    }

    /// Chance alone would hardly ever bring a deal to its end.
    void HurryTheDeal() {
        if (random.Range(0, 2) == 0) return Table().LoadNearWinGameState();
        GoalParams& terms = Table().Goal().goal.params;
        (terms.timeLimit > 0 ? terms.timeLimit : terms.moveLimit) = 1;
    }

    /// What befalls the game from outside.
    void Mishap() {
        const int choice = random.Range(0, 100);
        if (choice < 40) {
            // Drawn in a statement of its own, since C++ leaves the order of a call's arguments
            // open and a replay needs its draws in a fixed order.
            const Fault fault = FBUtils::PickRandom(kFaults, random);
            SetFault(FBUtils::PickRandom(kServices, random), fault);
        } else if (choice < 62) {
            Away(FBUtils::PickRandom(std::array{1, 15, 200, 4000, 90000}, random));
        } else if (choice < 68) {
            Screen::Resize(
                FBUtils::PickRandom(std::array<glm::ivec2, 3>{{{540, 960}, {1280, 720}, {400, 900}}}, random));
        } else if (choice < 92) {
            // HurryTheDeal dereferences the table, so there has to be one.
            if (IsPlayable()) HurryTheDeal();
        } else {
            choice < 96 ? Quit() : Kill();
            Launch();
        }
    }

    void Act() {
        const int choice = random.Range(0, 100);
        const Vec2 point = SomePoint();
        // At a playable table buttons get the choices below 8 and taps the 72 up to 80. Elsewhere,
        // where buttons lead onwards, they get 50 and taps 30.
        if (choice < (IsPlayable() ? 8 : 50)) {
            PressAnyButton();
        } else if (choice < 80) {
            Tap(point);
        } else if (choice < 95) {
            Drag(point, SomePoint(), 2);
        } else if (choice < 97) {
            Input::PushWheel(random.Range(-5.0f, 5.0f));
        } else {
            Mishap();
        }
        // Mostly a few frames, so that the next input often arrives in the middle of an animation.
        Frames(random.Range(0, 10) == 0 ? random.Range(0, 60) : random.Range(0, 4));
    }

    /// Presses what a player who wants to play would, and now and then something else.
    bool FindTheTable() {
        // Outside faults are lifted first, so that a failure to return is the game's own.
        for (const char* service : kServices) SetFault(service, {});
        // At 0.4 seconds a step, the waits alone allow about 160 seconds of game time.
        for (int step = 0; step < 400 && !IsPlayable(); ++step) {
            const char* wish = FBUtils::PickRandom(std::array{"Close", "Close", "Play", "LetsPlay"}, random);
            if (CanPress(wish)) {
                Press(wish);
            } else if (random.Range(0, 3) == 0) {
                PressAnyButton();
            }
            Run(0.4);
        }
        return IsPlayable();
    }

    static std::string Whereabouts() {
        std::vector<std::string> buttons;
        for (const auto& button : Inspect::Buttons()) buttons.push_back(button.name);
        return fmt::format("popups [{}], buttons [{}]", Strings::Join(ShownPopups(), " "), Strings::Join(buttons, " "));
    }

    RandomSource random{static_cast<std::uint64_t>(SoakSeed())};
    std::string escaped;
};

TEST_P(MonkeyTest, NothingBreaksAndThereIsAlwaysAWayBackToTheTable) {
    constexpr int kInputsBetweenChecks = 250;
    const int inputs = SoakSetting("FRELLOW_INPUTS", 1500);
    SCOPED_TRACE(fmt::format("Replay with FRELLOW_SEED={} FRELLOW_INPUTS={}", SoakSeed(), inputs));

    // The seed, services and save have to be set before the launch that reads them.
    settings.seed = random.Next();
    settings.logToTerminal = false;
    UseServices(GetParam());
    SetSave(
        fmt::format(R"("levelSaveData": {{"highestLevel": {}}})", random.Range(0, 2) == 0 ? 1 : random.Range(2, 120)));
    Launch();

    for (int input = 1; input <= inputs; ++input) {
        Act();
        ASSERT_EQ(escaped, "") << "at input " << input << ": " << Whereabouts();
        if (input % kInputsBetweenChecks != 0) continue;

        ASSERT_TRUE(FindTheTable()) << "stuck at input " << input << ": " << Whereabouts();
        std::set<std::string> cards;
        for (const Card* card : Table().AllCards()) cards.insert(card->ToString());
        // The two counts catch different errors: with one card doubled in place of another there
        // are still 52 cards, but only 51 names.
        ASSERT_EQ(std::pair(cards.size(), Table().AllCards().size()), std::pair(52ul, 52ul)) << "at input " << input;
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, MonkeyTest, testing::Values("default", "showcase"),
                         [](const auto& instance) { return std::string(instance.param); });

}  // namespace
}  // namespace frellow
