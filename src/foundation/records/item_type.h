#pragma once

#include "engine/core/enum_names.h"

namespace frellow {

/// Everything a player can hold or be given. Stamina_Classic is lives; Card is the progress of a card goal.
FRELLOW_ENUM(ItemType, None = -1, Gold, Gem, Undo_Booster, Redo_Booster, Hint_Booster, Shuffle_Booster, NoAdsForever,
             RemoveNail_Booster, Daily_Gem, Unlimited_Stamina, NoAds_Duration, Stamina_Classic,
             Unlimited_Stamina_Classic, Restart_Booster, Ace_Card, AdsTicket, TravelCoin, Card, No_Ad_24h,
             No_Ad_7_days);

FRELLOW_ENUM(BoosterType, None = -1, Undo, Redo, Shuffle, Hint, Restart);

}  // namespace frellow
