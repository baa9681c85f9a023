#pragma once

#include "engine/core/enum_names.h"

namespace frellow {

/// The packs of the shop. Their names also stand in analytics and in the remote configuration.
FRELLOW_ENUM(ShopPackId, None, no_ads_forever, restart_bundle, shuffle_bundle, undo_bundle, hint_bundle,
             unlimited_stamina_classic, gold_bundle, three_of_a_kind_bundle, small_skip_bundle, big_skip_bundle,
             huge_skip_bundle, no_ads_24h, halloween);

/// The store's ids of the products that remove ads for a while.
inline constexpr char kNoAdsDayProduct[] = "grandel.no.ads.24h";
inline constexpr char kNoAdsWeekProduct[] = "grandel.no.ads.for.week";

}  // namespace frellow
