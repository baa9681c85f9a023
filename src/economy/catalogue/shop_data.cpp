/*
 * Fetches a pack's description in the player's language and puts in the first reward's value when
 * asked and when there is one.
 */
#include "economy/catalogue/shop_data.h"

#include "foundation/core/fb_utils.h"
#include "foundation/locale/localization_helper.h"

namespace frellow {

std::string ShopItemData::Description(bool withAmount) const {
    const std::string text = LocalizationHelper::Get(description);
    return withAmount && !rewards.empty() ? FBUtils::SafeStringFormat(text, {rewards.front().value}) : text;
}

}  // namespace frellow
