#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/scenarios/support/game_test.h"
#include "tests/solitaire/support/boards.h"

namespace frellow {

/// A walk over every screen and popup of the game, in the fixture's `language`. A new screen gets a stop in
/// screen_walk.cpp, and with that the language test and the contact sheet have it.
class ScreenWalk : public GameTest {
protected:
    /// Calls `visit` with the name of each stop while that is on the screen. It ends at a stop that it cannot reach.
    void Walk(const std::function<void(std::string_view stop)>& visit);

    /// Fails for a button that a thumb may miss, in each of four shapes of window: one whose tap area is less than
    /// 48 dp a side, or that overlaps another's. A phone 360 dp wide shows the 1080 units of the canvas, so 48 dp are
    /// 144 units, on any screen. Fails too for a close button over a control of the home screen or the table.
    void CheckTapAreas(std::string_view stop);

    /// Fails, while a banner shows, for a text or a button of the screen in front (the topmost popup, or else the
    /// level screen) that lies under the banner, unless it is in a list that scrolls it out from under.
    void CheckBannerRoom(std::string_view stop);

    /// Has banners fill, and shows one at every stop where the game would, as for a player who has played a level.
    bool withBanners = false;

    /// These three reinstall, and go on to the map or the table of a player who has come this far.
    void OpenMapAt(int level);
    void DealLevel(int level, EndGameMode type, std::string_view params, int tableTop = 0);
    void Resume(const Solitaire::Board& board);
    void PlayHalfOfTheDeal();

private:
    struct Stop {
        std::string name;

        /// What the screen must hold: a popup's class or a button's name. Empty where it has neither.
        std::string_view sign;

        /// Leads on from the stop before.
        Action reach;
    };
    using Stops = std::vector<Stop>;

    Stops StartUpStops();
    Stops HomeStops();
    Stops ShopStops();
    Stops NoticeStops();
    Stops TableStops();
    Stops BoosterStops();
    Stops FailStops();
    Stops WinStops();
    Stops PartnerStops();

    /// Quits, and forgets the player, all but the language. The name is that of a services file.
    void Reinstall(std::string_view servicesName = "default");

    void WaitForText(std::string_view key, double secondsMore);

    /// Hides whatever lies over the home screen or the table.
    static void ClearPopups();

    /// For a stop that takes the place of the popup before it.
    static Action Instead(Action show);

    /// For a stop that these buttons lead to.
    Action By(std::vector<std::string_view> buttons);
};

}  // namespace frellow
