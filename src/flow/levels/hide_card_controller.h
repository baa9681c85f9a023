#pragma once

#include <vector>

#include "foundation/config/config_records.h"
#include "solitaire/cards/card_tpl.h"

/// Makes chosen levels harder by burying some Aces and Kings in the columns, alike on every device.
namespace frellow::HideCardController {

/// Takes and gives a deck in dealing order, which must at least fill the columns.
std::vector<Solitaire::CardTpl> Process(int level, std::vector<Solitaire::CardTpl> deck);

/// The same for a burial that is not, or not yet, in the configuration.
std::vector<Solitaire::CardTpl> Process(const HideCardConfig& config, const std::vector<Solitaire::CardTpl>& deck);

}  // namespace frellow::HideCardController
