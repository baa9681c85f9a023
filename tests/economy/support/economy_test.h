#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/catalogue/resource_controller.h"
#include "foundation/records/item_type.h"
#include "solitaire/game/game_manager.h"
#include "tests/economy/support/recording_economy_host.h"
#include "tests/services/support/services_test.h"
#include "tests/solitaire/support/boards.h"

namespace frellow {

/// A run with the economy in its scene, which the hosts of the lower floors reach as they do in the game. Its scene
/// "PlayScene" holds a table with the booster bar, the counters and the free gold. The services wait until a test
/// starts them. A fixture that overrides Assemble calls this one first.
class EconomyTest : public ServicesTest {
protected:
    void Assemble() override;

    static RecordingEconomyHost& EconomyCalls();
    static ResourceController& Wares() { return *ResourceController::Instance(); }
    static Solitaire::GameManager& Table() { return *Solitaire::GameManager::Instance(); }

    static int Held(ItemType item) { return Saves().GetItem(item); }
    static void Hold(ItemType item, int amount) { Saves().AddItem(item, amount - Held(item)); }
    /// Also brings the player far enough to be offered them.
    static void HoldTickets(int amount);

    /// Loads the table and runs until it takes input.
    void Deal();
    void Resume(const Solitaire::Board& board);

    /// Shows the shop, and scrolls this button into view.
    void OpenShopAt(std::string_view buttonName);
    /// Taps the button twice, as fast as a finger can, once it takes taps.
    void DoublePress(std::string_view buttonName);

    /// Waits for the reward popup and taps it until it has closed. Gives the name and amount of each reward.
    std::vector<std::string> CollectRewards();
};

}  // namespace frellow
