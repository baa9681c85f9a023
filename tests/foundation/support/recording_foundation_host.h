/*
 * Stands in for the game around the foundation: a test sets the public answer fields before the
 * code under test asks, and reads the recorded fields afterwards. Nothing is checked here, so any
 * call in any order is accepted.
 */
#pragma once

#include <set>

#include "foundation/host.h"

namespace frellow {

/// Answers from its fields, and writes down what it is told.
class RecordingFoundationHost : public FoundationHost {
public:
    // Owns its name, because the view passed to LogEvent need not outlive the call.
    struct Event {
        std::string name;
        EventParams params;
    };

    bool IsCloudReady() const override { return isCloudReady; }
    bool HasUserProperty(std::string_view name) const override { return userProperties.contains(name); }
    void LogEvent(std::string_view name, const EventParams& params) override {
        events.push_back({std::string(name), params});
    }
    // Keeps only the latest list, unlike the events and ad removals, which pile up in call order.
    void SetRewardedAdUnits(const std::vector<std::string>& unitIds) override { rewardedAdUnits = unitIds; }

    // The three ad calls share one list, so a test can check their order, such as "forever" and
    // then "announced".
    void RemoveAdsForever() override { adRemovals.emplace_back("forever"); }
    void RemoveAdsWith(std::string_view productId) override { adRemovals.emplace_back(productId); }
    void AnnounceAdsRemoved() override { adRemovals.emplace_back("announced"); }
    int VipCardSeconds(ShopPackId) const override { return vipCardSeconds; }
    void SetProgressRewards(const std::vector<ProgressRewardElement>& rewards) override { progressRewards = rewards; }

    int LevelFileCount() const override { return levelFileCount; }
    void SetLevelSlots(std::vector<int> slots) override { levelSlots = std::move(slots); }
    std::optional<int> CurrentLevel() const override { return currentLevel; }

    bool isCloudReady = true;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> userProperties;
    int vipCardSeconds = 3600;
    int levelFileCount = 5;
    std::optional<int> currentLevel;

    std::vector<Event> events;
    std::vector<std::string> rewardedAdUnits;
    std::vector<std::string> adRemovals;
    std::vector<ProgressRewardElement> progressRewards;
    std::vector<int> levelSlots;
};

}  // namespace frellow
