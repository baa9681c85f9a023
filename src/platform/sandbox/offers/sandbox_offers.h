#pragma once

#include "platform/sandbox/offers/reward_ledger.h"
#include "platform/sandbox/web/sandbox_site.h"

namespace frellow {

/// The offers backend, its asset store and its partners' pages, all on the sandbox's site. The service "offers", with
/// "GetUserData", "RewardClaimed", "Postback" and "Assets". It records those of the first three that it answers.
class SandboxOffers final : public SandboxService {
public:
    SandboxOffers();

    /// The offers that it runs for every player, as "source.event_id".
    std::vector<std::string> activeEvents;
    RewardLedger ledger;

private:
    using Function = nlohmann::json (SandboxOffers::*)(const nlohmann::json& data);

    void AddFunction(const std::string& name, Function function);
    nlohmann::json GetUserData(const nlohmann::json& data);
    nlohmann::json RewardClaimed(const nlohmann::json& data);
    void Postback(const OfferCompletion& completion);
    StandInPage PartnerPage(const Url& url);
};

}  // namespace frellow
