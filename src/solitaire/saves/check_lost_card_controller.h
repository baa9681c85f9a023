#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "foundation/core/singleton.h"
#include "solitaire/cards/card_tpl.h"

namespace frellow::Solitaire {

/// The watchdog that counts the cards every few seconds, and puts one that stays missing back on the stock.
class CheckLostCardController final : public Singleton<CheckLostCardController> {
private:
    void OnFirstFrame() override { Start(Watch()); }

    Routine Watch();
    void Check();

    std::vector<CardTpl> allCardValue = FullDeck();

    /// Those that the last check to miss any did not restore.
    std::vector<CardTpl> cacheLostCard;
};

}  // namespace frellow::Solitaire
