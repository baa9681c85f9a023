/*
 * Sells store products and applies what they bring. Checkout puts the loading popup around a sale,
 * BuyProductID settles the analytics context, and the coroutine Purchase waits for the store.
 * After a payment ApplyIap looks the id up in kProducts and runs the product's effect, then the
 * caller's callback runs, and last the save is written. That order matters: a Bundle is granted by
 * the screen that sold it, which can do so in the callback and still have it written.
 */
#include "economy/shop/iap_controller.h"

#include <algorithm>
#include <utility>

#include "economy/catalogue/resource_controller.h"
#include "economy/catalogue/shop_data.h"
#include "economy/host.h"
#include "economy/no_ads/no_ads_controller.h"
#include "economy/rewards/grants.h"
#include "engine/files/prefs.h"
#include "foundation/core/game_constant.h"
#include "foundation/locale/composite_format.h"
#include "foundation/locale/localization_helper.h"
#include "foundation/save/save_controller.h"
#include "services/ads/app_lovin_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/popup_analytics_service.h"
#include "services/attribution/adjust_manager.h"
#include "services/attribution/tracking_manager.h"
#include "ui/popups/popup_loading.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

namespace Keys = GameConstant::TrackingKey;
using Iap = IAPController;

/// What a product does by itself.
enum class Effect {
    /// Nothing: the screen that sold it grants the pack.
    Bundle,
    // Grants the rewards of its catalogue pack right here, so the selling screen must not grant
    // them again.
    PackRewards,
    NoAdsForever,
    /// Also grants its pack's rewards, if it has a pack.
    NoAdsForAWhile,
    // Grants the catalogue's Halloween rewards and marks that bundle as bought; needs no pack.
    Seasonal,
};

// One row for each product that ApplyIap knows. A paid id without a row gets no effect, yet is
// still recorded as purchased.
struct Product {
    std::string_view id;
    ShopPackId pack;
    Effect effect;
    // Where it is left out, nothing is reported for the product itself.
    std::string_view attributionKey;
};

// Searched from the front, so ids, and packs other than None, have to be unique.
constexpr Product kProducts[] = {
    {Iap::noads_id, ShopPackId::no_ads_forever, Effect::NoAdsForever, Keys::no_ads_IAP},
    {Iap::noads_7days, ShopPackId::None, Effect::NoAdsForAWhile, Keys::no_ads_week_IAP},
    {Iap::noads_24hour, ShopPackId::no_ads_24h, Effect::NoAdsForAWhile, Keys::no_ads_24h_IAP},
    {Iap::restart_bundle, ShopPackId::restart_bundle, Effect::Bundle, Keys::restart_bundle_IAP},
    {Iap::shuffle_bundle, ShopPackId::shuffle_bundle, Effect::Bundle, Keys::shuffle_bundle_IAP},
    {Iap::undo_bundle, ShopPackId::undo_bundle, Effect::Bundle, Keys::undo_bundle_IAP},
    {Iap::hint_bundle, ShopPackId::hint_bundle, Effect::Bundle, Keys::hint_bundle_IAP},
    {Iap::unlimited_stamina_classic, ShopPackId::unlimited_stamina_classic, Effect::PackRewards},
    {Iap::gold_bundle, ShopPackId::gold_bundle, Effect::Bundle, Keys::gold_1k_IAP},
    {Iap::three_of_a_kind_bundle, ShopPackId::three_of_a_kind_bundle, Effect::Bundle, Keys::three_of_kind_IAP},
    {Iap::small_skip_bundle, ShopPackId::small_skip_bundle, Effect::Bundle, Keys::skip_ad_bundle_small_IAP},
    {Iap::big_skip_bundle, ShopPackId::big_skip_bundle, Effect::Bundle, Keys::skip_ad_bundle_big_IAP},
    {Iap::huge_skip_bundle, ShopPackId::huge_skip_bundle, Effect::Bundle, Keys::skip_ad_bundle_huge_IAP},
    {Iap::halloween_bundle, ShopPackId::None, Effect::Seasonal, Keys::halloween_bundle_IAP},
};

template <class Key>
const Product* FindProduct(Key key, Key Product::*field) {
    // The projection compares a single field, so the same search serves ids and packs.
    const Product* product = std::ranges::find(kProducts, key, field);
    return product == std::end(kProducts) ? nullptr : product;
}

/// Gives whether it had any effect; a product that sells a pack has none while the catalogue lacks that pack.
bool ApplyEffect(const Product& product) {
    const ResourceController& catalogue = *ResourceController::Instance();
    // Looked up by product id, not by the row's pack: noads_7days has None there and is still
    // granted a pack's rewards if the catalogue has one.
    const ShopItemData* pack = catalogue.GetShopItemDataFromIapId(product.id);
    switch (product.effect) {
        case Effect::Seasonal:
            GrantRewards(catalogue.halloweenBundleRewards);
            PlayerSave().halloweenBundleData.isBought = true;
            return true;
        case Effect::NoAdsForAWhile:
            NoAdsController::Instance()->ActiveNoAds(product.id, true);
            if (pack) GrantRewards(pack->rewards);
            return true;
        case Effect::NoAdsForever:
            // Checked first, so that without a pack neither the bonus nor the no-ads state is
            // given.
            if (!pack) return false;
            // The bonus comes with the first purchase only. ApplyIap records the id after this
            // step; recorded earlier, it would keep the bonus from being granted at all.
            if (!SaveController::Instance()->HasPurchasePackId(product.id))
                GrantRewards(catalogue.bonusNoadForeverRewards);
            NoAdsController::Instance()->ActiveNoAds(product.id, true);
            return true;
        case Effect::PackRewards:
            if (pack) GrantRewards(pack->rewards);
            break;
        case Effect::Bundle: break;
    }
    return pack != nullptr;
}

}  // namespace

std::string_view IAPController::GetIapPackId(ShopPackId pack) {
    // Two rows have None, and a search for it would return the first of them, noads_7days.
    const Product* product = pack == ShopPackId::None ? nullptr : FindProduct(pack, &Product::pack);
    return product ? product->id : std::string_view();
}

std::string IAPController::GetIapPackPriceString(std::string_view productId) {
    return Use<Store>().Describe(productId).priceText;
}

void IAPController::Checkout(std::string_view productId, BasePopup* popup, std::string_view popupName,
                             Action onBought) {
    AppLovinManager::AllowAppOpenAd(false);
    TopCanvas::Instance()->popupLoading().Show();

    // Runs once the sale has ended either way, also for an empty id. onBought is guarded so that a
    // failure in it cannot leave the loading popup up.
    const auto complete = [onBought = std::move(onBought)](bool isBought) {
        if (isBought && onBought) Guarded(onBought);
        if (!isBought) TopCanvas::Instance()->ShowToast(LocalizationHelper::Get("purchase_failed"));
        TopCanvas::Instance()->popupLoading().Hide();
    };
    const char* source = popup ? IAPPurchaseContext::SourcePopup : IAPPurchaseContext::SourceShop;
    BuyProductID(productId, complete, source, popup, popupName);
}

void IAPController::BuyProductID(std::string_view productId, std::function<void(bool)> callback,
                                 std::string_view purchaseSource, BasePopup* sourcePopup, std::string_view popupName) {
    // The popup source counts even with a null popup; popupName then goes along.
    const bool isFromPopup = sourcePopup || purchaseSource == IAPPurchaseContext::SourcePopup;
    // Copied into a string, as the coroutine can outlast the caller's view of the id.
    Purchase(std::string(productId), std::move(callback),
             isFromPopup ? IAPPurchaseContext::FromPopup(sourcePopup, popupName) : IAPPurchaseContext::Shop());
}

Task<> IAPController::Purchase(std::string productId, std::function<void(bool)> callback, IAPPurchaseContext context) {
    std::optional<StoreProduct> product;
    if (productId.empty()) {
        // A store may well sell a product without a name, and nothing would grant it.
        Log::Warning("[IAPController] Nothing was bought: a pack that is no product cannot be sold");
    } else {
        const Task<StoreProduct> payment = Use<Store>().Purchase(productId);
        try {
            // A payment that fails throws, which leaves product empty: the sign for the steps
            // below that nothing was bought.
            product = co_await payment;
        } catch (const std::exception& error) {
            Log::Warning("[IAPController] {} was not bought: {}", productId, error.what());
        }
    }

    // Whatever goes wrong in one step, the player has paid for the others.
    if (product) Guarded([&] { ApplyIap(productId, product, true, context); });
    // Called for a failure too, so the caller can end its waiting.
    if (callback) Guarded([&] { callback(product.has_value()); });
    if (product) {
        // After the callback, so that what it grants is written as well.
        SaveController::Instance()->Save();
        Prefs::Save();
        AdjustManager::LogPurchase(productId, TrackingManager::GetAdjustToken(Keys::general_IAP));
    }
}

void IAPController::ApplyIap(std::string_view productId, const std::optional<StoreProduct>&, bool logEvent,
                             const IAPPurchaseContext& purchaseContext) {
    // logEvent gates the reports alone; the effect, the first-purchase flag and the record happen
    // without it.
    const auto report = [logEvent](std::string_view key) {
        if (logEvent && !key.empty()) TrackingManager::LogAdjustEvent(key);
    };

    const Product* product = FindProduct(productId, &Product::id);
    if (product && ApplyEffect(*product)) report(product->attributionKey);
    // The exchange sets the flag and gives its old value, so no purchase after the first reports
    // this key.
    if (!std::exchange(PlayerSave().boughFirstIap, true)) report(Keys::FTD_IAP);
    if (logEvent) PopupAnalyticsService::TrackPurchaseInteraction(purchaseContext, productId);
    // Comes last, as ApplyEffect checks whether the id was there before.
    SaveController::Instance()->AddPurchasedPackId(std::string(productId));
}

void IAPController::ReportPackBought(ShopPackId pack) {
    // The pack's name is formatted into the name of the event, and the level goes along as text.
    AnalyticsManager::LogEvent(CompositeFormat(Keys::buy_iap_pack, {NameOf(pack)}), "level",
                               std::to_string(Use<EconomyHost>().CurrentLevel()));
}

}  // namespace frellow
