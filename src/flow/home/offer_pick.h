#pragma once

#include <optional>

#include "foundation/records/shop_pack_id.h"

namespace frellow {

/// Chooses the pack that the home screen offers next: the first-time order, which moves on in the save, and after
/// that a weighted draw. A player without ads is never offered their removal, nor anyone a pack that grants nothing
/// or is no product.
/// Nothing when no pack comes up.
std::optional<ShopPackId> PickOffer();

}  // namespace frellow
