/*
 * Walks the first-time order by an index kept in the save, and turns to weighted draws once the
 * order is used up. Both routes pass over packs that are pointless for this player.
 */
#include "flow/home/offer_pick.h"

#include "economy/catalogue/shop_data.h"
#include "economy/no_ads/no_ads_controller.h"
#include "economy/shop/iap_controller.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/fb_utils.h"
#include "foundation/save/save_controller.h"

namespace frellow {
namespace {

/// For a list in which nothing but the removal of ads can come up.
constexpr int kMaxDraws = 100;

bool IsPointless(ShopPackId pack) {
    return IAPController::GetIapPackId(pack).empty() || !GrantsAnything(pack) ||
           (pack == ShopPackId::no_ads_forever && NoAdsController::IsNoAds());
}

std::optional<ShopPackId> Draw() {
    const float draw = Random().Range(0.0f, 100.0f);
    float sum = 0;
    for (const OfferSeedData& offer : GameConfigController::Instance()->Random_seed_offer) {
        // The shares add up until they reach the draw: with 30 and 50, a draw of 45 passes 30 and
        // stops at 80, the second offer. A draw above the total gives nothing.
        sum += offer.percent;
        if (draw <= sum) return FBUtils::ConvertStrToPackId(offer.offerId);
    }
    return std::nullopt;
}

std::optional<ShopPackId> RandomSeedOffer() {
    for (int draws = 0; draws < kMaxDraws; ++draws) {
        const std::optional<ShopPackId> pack = Draw();
        if (!pack || !IsPointless(*pack)) return pack;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ShopPackId> PickOffer() {
    const std::vector<std::string>& order = GameConfigController::Instance()->First_time_offer_order;
    int& offerShowed = PlayerSave().offerShowed;
    while (offerShowed >= 0 && offerShowed < std::ssize(order)) {
        // The index also moves past rejected packs, so a later call does not return to them.
        const ShopPackId pack = FBUtils::ConvertStrToPackId(order[offerShowed++]);
        if (!IsPointless(pack)) return pack;
    }
    return RandomSeedOffer();
}

}  // namespace frellow
