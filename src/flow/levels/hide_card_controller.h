#pragma once

#include <vector>

#include "solitaire/cards/card_tpl.h"

/// Makes chosen levels harder by burying some Aces and Kings in the columns, alike on every device.
namespace frellow::HideCardController {

/// Takes and gives a deck in dealing order, which must at least fill the columns.
std::vector<Solitaire::CardTpl> Process(int level, std::vector<Solitaire::CardTpl> deck);

}  // namespace frellow::HideCardController
