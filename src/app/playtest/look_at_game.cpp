/*
 * Adds the game's state to a look that is already begun: the popups, the save and, during a game,
 * the piles with their cards. It reads the live objects at the moment of the call.
 */
#include <nlohmann/json.hpp>

#include "app/playtest/look.h"
#include "engine/graphics/screen.h"
#include "foundation/save/save_controller.h"
#include "foundation/save/save_file.h"
#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "ui/popups/shown_popups.h"

namespace frellow {

using nlohmann::json;

namespace {

// Cards keep the order of Members(). A face-down card is listed with its value and suit too, and
// only "up" tells it apart.
json DescribePile(const Solitaire::SnapManager& pile) {
    json cards = json::array();
    for (const Solitaire::Card* card : pile.Members()) {
        cards.push_back({{"value", card->Value()},
                         {"suit", card->GetCardValue().suit},
                         {"up", !card->IsFaceDown()},
                         {"rect", DescribeRect(Screen::RectOf(card->GetNode()))}});
    }
    return {{"rect", DescribeRect(Screen::RectOf(pile.GetNode()))}, {"cards", cards}};
}

json DescribePiles(const Solitaire::Piles& piles) {
    json described = json::array();
    for (const Solitaire::SnapManager* pile : piles) described.push_back(DescribePile(*pile));
    return described;
}

}  // namespace

void LookAtGame(json& look) {
    look["popups"] = ShownPopups();
    // The written save is parsed back so that it nests as an object instead of one long string.
    // Without a save controller it is an empty object.
    look["save"] = SaveController::Instance() ? json::parse(SaveFile::Write(PlayerSave())) : json::object();

    const auto table = Solitaire::GameManager::Instance();
    // Without a running table "piles" is absent, not empty, so a reader must check for the key.
    if (!table || !table->IsRunning()) return;
    look["piles"] = {{"stock", DescribePile(table->StockSnapManager())},
                     {"talon", DescribePile(table->TalonSnapManager())},
                     {"foundations", DescribePiles(table->GetFoundationSnapManagers())},
                     {"tableau", DescribePiles(table->GetTableauSnapManagers())}};
}

}  // namespace frellow
