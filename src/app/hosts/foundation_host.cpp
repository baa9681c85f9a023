#include "app/hosts/foundation_host.h"

#include "engine/core/run_local.h"
#include "foundation/host.h"

namespace frellow {
namespace {

class GameFoundationHost final : public FoundationHost {
public:
    bool IsCloudReady() const override {
        return true;  // TODO(wire): FirebaseManager::IsFirebaseReady
    }

    bool HasUserProperty(std::string_view) const override {
        return false;  // TODO(wire): FirebaseManager::HasUserProperty
    }

    void LogEvent(std::string_view, const EventParams&) override {
        // TODO(wire): AnalyticsManager::LogEvent
    }

    void SetRewardedAdUnits(const std::vector<std::string>&) override {
        // TODO(wire): RvController::SetAdUnits
    }

    void RemoveAdsForever() override {
        // TODO(wire): NoAdsController::ActiveNoAdsForever
    }

    void RemoveAdsWith(std::string_view) override {
        // TODO(wire): NoAdsController::ActiveNoAds, with trackEvent false
    }

    void AnnounceAdsRemoved() override {
        // TODO(wire): NoAdsController::onActiveNoAds
    }

    int VipCardSeconds(ShopPackId) const override {
        return 0;  // TODO(wire): ResourceController::GetShopItemData, its duration
    }

    void SetProgressRewards(const std::vector<ProgressRewardElement>&) override {
        // TODO(wire): ProgressRewardData::UpdateFromJson
    }

    int LevelFileCount() const override {
        return 0;  // TODO(wire): LevelController::GetTotalLevel
    }

    void SetLevelSlots(std::vector<int>) override {
        // TODO(wire): LevelController::levelMaps
    }

    std::optional<int> CurrentLevel() const override {
        return std::nullopt;  // TODO(wire): LevelController::currentLevel, when there is one
    }
};

}  // namespace

void ProvideFoundationHost() {
    Provide<FoundationHost, GameFoundationHost>();
}

}  // namespace frellow
