/*
 * Answers offers requests through routes on SandboxSite and keeps what players earn in a
 * RewardLedger. A completion comes in by the callback route or by the button on the partner page,
 * and both go through Postback. GetUserData then lists the reward until RewardClaimed marks it.
 * GetUserData also hands out the token that the asset route asks for.
 */
#include "platform/sandbox/offers/sandbox_offers.h"

#include <nlohmann/json.hpp>

#include "engine/core/run_local.h"
#include "engine/files/files.h"
#include "engine/files/resources.h"
#include "platform/sandbox/cloud/sandbox_cloud_auth.h"

namespace frellow {
namespace {

using nlohmann::json;

constexpr std::string_view kAssetToken = "sandbox-assets";
constexpr const char* kAssetPath = "/offer-assets/";

// Compares just the start of the token, so one that carries more text after
// SandboxCloudAuth::kTokenPrefix matches too.
bool HasBearer(const HttpRequest& request, std::string_view tokenStart) {
    const auto header = request.headers.find("Authorization");
    return header != request.headers.end() && header->second.starts_with(fmt::format("Bearer {}", tokenStart));
}

/// Publishes the asset folders "offers" and "web" as one.
HttpResponse ServeAsset(const Url& url, const HttpRequest& request) {
    if (!HasBearer(request, kAssetToken)) return HttpResponse::Answered(401);
    // Folders in the path are dropped and the extension picks the asset folder:
    // "/offer-assets/a/b.png" reads "web/b.png", and "/offer-assets/a/b.json" reads
    // "offers/b.json".
    const std::string name = Files::Path(url.path).filename();
    const auto file = Resources::TryRead((name.ends_with(".png") ? "web/" : "offers/") + name);
    return file ? HttpResponse::Answered(200, *file) : HttpResponse::Answered(404);
}

// Gives nothing when any of the three parameters is empty. The callback route turns that into a
// 400, the partner page into a default StandInPage.
std::optional<OfferCompletion> CompletionIn(const Url& url) {
    const OfferCompletion completion{url.Parameter("adid"), url.Parameter("source"), url.Parameter("event_id")};
    if (completion.adid.empty() || completion.source.empty() || completion.eventId.empty()) return std::nullopt;
    return completion;
}

json ActiveEvent(const std::string& key) {
    // Splits at the first point, so "shop.level.5" becomes the source "shop" and the event
    // "level.5".
    const std::size_t point = key.find('.');
    return {{"source", key.substr(0, point)}, {"event_id", key.substr(point + 1)}};
}

}  // namespace

SandboxOffers::SandboxOffers()
    : SandboxService("offers"),
      activeEvents(Settings().value("activeEvents", std::vector<std::string>())),
      ledger(Files::DataFolder() / "sandbox_offers.json") {
    AddFunction("GetUserData", &SandboxOffers::GetUserData);
    AddFunction("RewardClaimed", &SandboxOffers::RewardClaimed);

    // The handlers below capture `this`, so they must not run after this service is gone.
    SandboxSite& site = Use<SandboxSite>();
    site.AddRoute(kAssetPath, *this, "Assets", ServeAsset);
    site.AddRoute("/externalRewardCallback", *this, "Postback", [this](const Url& url, const HttpRequest&) {
        const std::optional<OfferCompletion> completion = CompletionIn(url);
        if (!completion) return HttpResponse::Answered(400, "adid, source and event_id are required.");
        Postback(*completion);
        return HttpResponse::Answered(200, "OK");
    });
    site.AddPage("/offer", [this](const Url& url) { return PartnerPage(url); });
}

// Wraps a member function as the route "/functions/" plus its name. The argument is taken from
// "data" in the body and the return value goes out under "result": {"data": {"adid": "a1"}} passes
// {"adid": "a1"} to the function.
void SandboxOffers::AddFunction(const std::string& name, Function function) {
    const auto handler = [this, name, function](const Url&, const HttpRequest& request) {
        if (!HasBearer(request, SandboxCloudAuth::kTokenPrefix)) {
            return HttpResponse::Answered(401,
                                          R"({"error": {"status": "UNAUTHENTICATED", "message": "Sign in first."}})");
        }
        // A body that does not parse or has no "data" throws here, and SandboxSite::Serve turns
        // that into a 400. Record comes after the function, so a call that throws leaves no line
        // in the event log.
        const json data = json::parse(request.body).at("data");
        const json answer{{"result", (this->*function)(data)}};
        Record(name, data);
        return HttpResponse::Answered(200, answer.dump(-1, ' ', false, json::error_handler_t::replace));
    };
    Use<SandboxSite>().AddRoute("/functions/" + name, *this, name, handler);
}

json SandboxOffers::GetUserData(const json& data) {
    json events = json::array();
    for (const std::string& key : activeEvents) events.push_back(ActiveEvent(key));
    json rewards = json::array();
    for (const auto& [id, completion, isClaimed] : ledger.Unclaimed(data.at("adid"))) {
        rewards.push_back({{"reward_id", id}, {"source", completion.source}, {"event_id", completion.eventId}});
    }
    return {{"network_id", "sandbox"},
            {"asset_token", kAssetToken},
            {"active_events", events},
            {"eligible_rewards", rewards}};
}

json SandboxOffers::RewardClaimed(const json& data) {
    // Both arguments are converted before Claim runs, so a missing or mistyped field throws
    // without marking any reward.
    ledger.Claim(data.at("adid"), data.at("reward_ids"));
    return json::object();
}

// Logs the postback even when the ledger passes over a repeated completion.
void SandboxOffers::Postback(const OfferCompletion& completion) {
    ledger.Complete(completion);
    Record("Postback", {{"adid", completion.adid}, {"source", completion.source}, {"event_id", completion.eventId}});
}

StandInPage SandboxOffers::PartnerPage(const Url& url) {
    const std::optional<OfferCompletion> completion = CompletionIn(url);
    if (!completion) return {};

    const std::string offer = fmt::format("{}.{}", completion->source, completion->eventId);
    // This counts claimed rewards too, so the page refuses a repeat that the callback route would
    // still reward.
    if (ledger.HasCompleted(*completion))
        return {"Partner offer", fmt::format("You have already completed {}.", offer)};
    return {.heading = "Partner offer",
            .text = fmt::format("This page stands in for the partner's site, where you would now complete {}.", offer),
            .action = [this, completion] { Postback(*completion); },
            .actionCaption = "Complete the offer",
            .doneText = "Done! Your reward arrives when the game next asks for it, at the latest on its next start."};
}

}  // namespace frellow
