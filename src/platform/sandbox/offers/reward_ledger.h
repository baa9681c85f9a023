#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace frellow {

/// One player's completion of one offer.
struct OfferCompletion {
    std::string adid;
    std::string source;
    std::string eventId;

    bool operator==(const OfferCompletion&) const = default;
};

/// The offers backend's memory. Every change is written at once, so that it outlives the game as a server's would.
class RewardLedger {
public:
    struct Reward {
        std::string id;
        OfferCompletion completion;
        bool isClaimed = false;
    };

    explicit RewardLedger(std::filesystem::path file);

    bool HasCompleted(const OfferCompletion& completion) const;
    std::vector<Reward> Unclaimed(const std::string& adid) const;

    /// Earns a reward, unless an earlier one for the same completion is still unclaimed.
    void Complete(const OfferCompletion& completion);

    /// Ids that are unknown, or another player's, are passed over.
    void Claim(const std::string& adid, const std::vector<std::string>& rewardIds);

private:
    void Save() const;

    std::filesystem::path file_;
    std::vector<Reward> rewards_;
};

}  // namespace frellow
