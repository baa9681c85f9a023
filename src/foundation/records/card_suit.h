#pragma once

#include "engine/core/enum_names.h"

namespace frellow {

/// In a goal, NONE stands for any suit.
FRELLOW_ENUM(CardSuit, HEARTS, DIAMONDS, CLUBS, SPADES, NONE);

}  // namespace frellow
