#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"
#include "solitaire/cards/card_tpl.h"

namespace frellow {

/// Turns the text of the loaded level into the cards to deal. It lasts the whole run.
class LevelManager final : public Singleton<LevelManager> {
public:
    /// The cards of a deck file. Throws std::runtime_error with what is wrong with it.
    static std::vector<Solitaire::CardTpl> ReadDeck(std::string_view text);

    /// The cards in the order of the file. A deck that cannot be dealt gives nothing, and abandons the level.
    std::optional<std::vector<Solitaire::CardTpl>> GetNewDeck() const;

    /// For testers: deals this text in place of every level's own.
    bool useTestLevelJson = false;
    std::string testLevelJson;
};

}  // namespace frellow
