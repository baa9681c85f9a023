/*
 * Keeps the rewards in memory and mirrors them to one JSON file, which is loaded on construction
 * and rewritten whole by Save after Complete or Claim changes the list. Claimed rewards stay in
 * the list, so HasCompleted still finds them.
 */
#include "platform/sandbox/offers/reward_ledger.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/files/files.h"

namespace frellow {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(OfferCompletion, adid, source, eventId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RewardLedger::Reward, id, completion, isClaimed)

RewardLedger::RewardLedger(std::filesystem::path file) : file_(std::move(file)) {
    try {
        // When nothing can be read, "[]" stands in and the ledger starts empty without a warning.
        nlohmann::json::parse(Files::Read(file_).value_or("[]")).get_to(rewards_);
    } catch (const std::exception& error) {
        Log::Warning("[Sandbox] The offers backend starts afresh: {}", error.what());
    }
}

bool RewardLedger::HasCompleted(const OfferCompletion& completion) const {
    return std::ranges::count(rewards_, completion, &Reward::completion) > 0;
}

std::vector<RewardLedger::Reward> RewardLedger::Unclaimed(const std::string& adid) const {
    std::vector<Reward> unclaimed = rewards_;
    std::erase_if(unclaimed,
                  [&adid](const Reward& reward) { return reward.isClaimed || reward.completion.adid != adid; });
    return unclaimed;
}

void RewardLedger::Complete(const OfferCompletion& completion) {
    // Compares adid, source and eventId together. Once the earlier reward is claimed, the same
    // completion earns another.
    if (std::ranges::count(Unclaimed(completion.adid), completion, &Reward::completion) > 0) return;
    // Nothing erases from rewards_, so its size can number the ids: after two rewards comes
    // "reward-3".
    rewards_.push_back({fmt::format("reward-{}", rewards_.size() + 1), completion});
    Save();
}

void RewardLedger::Claim(const std::string& adid, const std::vector<std::string>& rewardIds) {
    for (Reward& reward : rewards_) {
        if (reward.completion.adid == adid && std::ranges::count(rewardIds, reward.id) > 0) reward.isClaimed = true;
    }
    Save();
}

void RewardLedger::Save() const {
    // With the replace handler, text that is not valid UTF-8 does not make dump throw.
    Files::Replace(file_, nlohmann::json(rewards_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace frellow
