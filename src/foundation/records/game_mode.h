#pragma once

#include "engine/core/enum_names.h"

namespace frellow {

FRELLOW_ENUM(GameMode, None = -1, Classic);

/// What wins a deal: every card on the foundations, every travel coin, or chosen cards in a target zone.
FRELLOW_ENUM(EndGameMode, Basic, TravelCoin, MoveCardToTarget);

FRELLOW_ENUM(TargetZone, TABLEAU, FOUNDATIONS);

/// Why a deal was lost.
FRELLOW_ENUM(FailType, None, OutOfMove, OutOfTime, NoAvailabeMove);

}  // namespace frellow
