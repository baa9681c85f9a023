/*
 * Answers what the foundation layer asks of code above it by passing each call to the services,
 * the economy or the levels. The class keeps no state, so an answer is as fresh as the controller
 * it comes from. Most calls use Instance() without a check, so that controller must exist by the
 * time the foundation calls.
 */
#include "app/hosts/foundation_host.h"

#include "economy/catalogue/resource_controller.h"
#include "economy/no_ads/no_ads_controller.h"
#include "engine/core/run_local.h"
#include "flow/levels/level_controller.h"
#include "foundation/host.h"
#include "services/ads/rv_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/firebase_manager.h"

namespace frellow {
namespace {

/// Answers the foundation from the services and the game above it.
class GameFoundationHost final : public FoundationHost {
public:
    bool IsCloudReady() const override { return FirebaseManager::IsFirebaseReady(); }

    bool HasUserProperty(std::string_view name) const override { return FirebaseManager::HasUserProperty(name); }

    void LogEvent(std::string_view name, const EventParams& params) override {
        AnalyticsManager::LogEvent(name, params);
    }

    void SetRewardedAdUnits(const std::vector<std::string>& unitIds) override {
        RvController::Instance()->SetAdUnits(unitIds);
    }

    void RemoveAdsForever() override { NoAdsController::Instance()->ActiveNoAdsForever(); }

    void RemoveAdsWith(std::string_view productId) override {
        NoAdsController::Instance()->ActiveNoAds(productId, false);
    }

    void AnnounceAdsRemoved() override { NoAdsController::Instance()->onActiveNoAds.Emit(); }

    // A pack without a shop item counts as 0 seconds, so the caller needs no lookup check of its
    // own.
    int VipCardSeconds(ShopPackId pack) const override {
        const ShopItemData* item = ResourceController::Instance()->GetShopItemData(pack);
        return item ? item->duration : 0;
    }

    void SetProgressRewards(const std::vector<ProgressRewardElement>& rewards) override {
        ResourceController::Instance()->progressRewardData.UpdateFromJson(rewards);
    }

    int LevelFileCount() const override { return LevelController::Instance()->GetTotalLevel(GameMode::Classic); }

    // Replaces the whole level list; the vector is taken by value and moved in, so no second copy
    // is made here.
    void SetLevelSlots(std::vector<int> slots) override { LevelController::Instance()->levelMaps = std::move(slots); }

    std::optional<int> CurrentLevel() const override {
        const Ref<LevelController> levels = LevelController::Instance();
        // Unlike its neighbours, this may be asked before there is a controller or a level. A
        // currentLevel of 3 gives 3, while 0 gives nothing.
        return levels && levels->currentLevel > 0 ? std::optional(levels->currentLevel) : std::nullopt;
    }
};

}  // namespace

void ProvideFoundationHost() {
    Provide<FoundationHost, GameFoundationHost>();
}

}  // namespace frellow
