#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "foundation/core/singleton.h"
#include "foundation/records/shop_pack_id.h"
#include "platform/store/store.h"
#include "services/analytics/iap_purchase_context.h"
#include "ui/popups/base_popup.h"

namespace frellow {

/// Buys the store's products, and applies what each of them grants by itself.
class IAPController final : public Singleton<IAPController> {
public:
    static constexpr std::string_view noads_id = "grandel.no.ads";
    static constexpr std::string_view noads_7days = kNoAdsWeekProduct;
    static constexpr std::string_view noads_24hour = kNoAdsDayProduct;
    static constexpr std::string_view restart_bundle = "grandel.restart.bundle";
    static constexpr std::string_view shuffle_bundle = "grandel.shuffle.bundle";
    static constexpr std::string_view undo_bundle = "grandel.undo.bundle";
    static constexpr std::string_view hint_bundle = "grandel.hint.bundle";
    static constexpr std::string_view unlimited_stamina_classic = "corvane.frellow.puzzle.unlimited_stamina_classic";
    static constexpr std::string_view gold_bundle = "grandel.goldpack_1k";
    static constexpr std::string_view three_of_a_kind_bundle = "grandel.three.of.a.kind.bundle";
    static constexpr std::string_view small_skip_bundle = "grandel.smallskipbundle";
    static constexpr std::string_view big_skip_bundle = "grandel.bigskipbundle";
    static constexpr std::string_view huge_skip_bundle = "grandel.hugeskipbundle";
    static constexpr std::string_view halloween_bundle = "grandel.halloween.bundle";

    /// Empty for a pack that is no product.
    static std::string_view GetIapPackId(ShopPackId pack);
    static std::string GetIapPackPriceString(std::string_view productId);

    /// What every buy button does: keeps the player waiting while the product is bought, and then runs `onBought`,
    /// which may be long after the call. `popup` is the seller, or null for the shop.
    void Checkout(std::string_view productId, BasePopup* popup, std::string_view popupName, Action onBought);

    /// On a later frame, applies the product, tells `callback` whether it was bought, and writes what both changed.
    void BuyProductID(std::string_view productId, std::function<void(bool)> callback, std::string_view purchaseSource,
                      BasePopup* sourcePopup = nullptr, std::string_view popupName = {});

    /// Grants and records a completed purchase. The contents of a bundle are left to the screen that sold it.
    static void ApplyIap(std::string_view productId, const std::optional<StoreProduct>& product, bool logEvent,
                         const IAPPurchaseContext& purchaseContext);

    /// Tells analytics that a pack was bought on the current level.
    static void ReportPackBought(ShopPackId pack);

private:
    Task<> Purchase(std::string productId, std::function<void(bool)> callback, IAPPurchaseContext context);
};

}  // namespace frellow
