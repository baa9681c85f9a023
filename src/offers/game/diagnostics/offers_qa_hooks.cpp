/*
 * Lets testers read and clear the reward markers on the device, and send the reward callback that
 * a partner would send. Both actions first check the build, and a refusal goes through Refuse into
 * the status, the log and a toast. A callback runs as a routine held in request_, which admits one
 * at a time, and its outcome replaces the status.
 */
#include "offers/game/diagnostics/offers_qa_hooks.h"

#include "engine/files/prefs.h"
#include "foundation/config/game_config_controller.h"
#include "offers/game/rewards/offer_reward_granter.h"
#include "platform/account_settings.h"
#include "platform/http/http.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

constexpr std::string_view kLiveRewardCallbackEndpointSetting = "offers.rewardCallbackUrl";
constexpr double kCallbackTimeoutSeconds = 30;

// The ids give the marker keys through OfferRewardGranter::MarkerOf, for the descriptions and the
// reset alike; a changed id would read and delete a different key.
constexpr std::string_view kVybsReward = "vybs.sign_up";
constexpr std::string_view kFluentReward = "fluent.install";
constexpr std::string_view kAlmediaReward = "almedia.link_account";

int Marker(std::string_view rewardId) {
    return Prefs::GetInt(OfferRewardGranter::MarkerOf(rewardId));
}

std::string CallbackAddress(const std::string& adid, const std::string& source, const std::string& eventId,
                            const std::string& appId) {
    using Strings::PercentEncode;
    // Appends the query itself, so the setting must hold an address without one. Only the four
    // arguments are encoded: a source "a&b" goes out as "a%26b" and cannot start a new parameter.
    return fmt::format("{}?adid={}&source={}&event_id={}&app_id={}&platform=android&revenue_amount=0.03&debug=true",
                       AccountSettings::Get(kLiveRewardCallbackEndpointSetting), PercentEncode(adid),
                       PercentEncode(source), PercentEncode(eventId), PercentEncode(appId));
}

}  // namespace

std::string OffersQaHooks::DescribeLocalOfferState() {
    return fmt::format("Vybs reward={} | Fluent reward={} | Almedia reward={}", Marker(kVybsReward),
                       Marker(kFluentReward), Marker(kAlmediaReward));
}

void OffersQaHooks::LogPersistedMarkers() {
    if (!IsQaDiagnosticBuild()) return;
    Log::Info("{} QA persisted reward markers: {}={}, {}={}, {}={}.", kOffersTag, kVybsReward, Marker(kVybsReward),
              kFluentReward, Marker(kFluentReward), kAlmediaReward, Marker(kAlmediaReward));
}

void OffersQaHooks::ShowQaToast(std::string_view text) {
    // Without a canvas the toast is dropped; SetQaLiveRewardStatus has by then stored and logged
    // its text.
    if (TopCanvas* registry = TopCanvas::Instance()) registry->ShowToast(text);
}

void OffersQaHooks::SetQaLiveRewardStatus(std::string text, bool isWarning) {
    qaLiveRewardStatus_ = std::move(text);
    Log::Write(isWarning ? Log::Level::Warning : Log::Level::Info,
               fmt::format("{} QA live reward callback: {}", kOffersTag, qaLiveRewardStatus_));
    ShowQaToast(qaLiveRewardStatus_);
}

void OffersQaHooks::TryResetQaLocalOfferState() {
    if (!IsQaDiagnosticBuild()) return Refuse("Blocked: local reset is only available in version 9999.x QA builds");

    Prefs::DeleteKey(OfferRewardGranter::kRewardedPlayerPrefKey);
    for (const std::string_view rewardId : {kVybsReward, kFluentReward, kAlmediaReward}) {
        Prefs::DeleteKey(OfferRewardGranter::MarkerOf(rewardId));
    }
    for (const std::string_view key : QaOfferSourceStatePlayerPrefKeys) Prefs::DeleteKey(key);
    // Comes after the last deletion, so that one save covers them all.
    Prefs::Save();
    SetQaLiveRewardStatus("Local External Offers state reset. Force-stop and reopen the game.", false);
}

void OffersQaHooks::TryFireQaLiveRewardCallback(const std::string& adid, const std::string& source,
                                                const std::string& eventId) {
    using Strings::IsBlank;
    if (!IsQaDiagnosticBuild()) return Refuse("Blocked: only available in version 9999.x QA builds");
    // There is one status and one handle, so two requests at once would overwrite each other's
    // outcome.
    if (request_.IsRunning()) return Refuse("A callback request is already running");

    const std::string appId = GameConfigController::GetRemoteString(OffersConfig::kAppIdRemoteKey);
    if (IsBlank(adid) || IsBlank(appId)) {
        // Tells which of the two is missing without printing either value.
        return Refuse(fmt::format("Identity not ready: adidPresent={}, appIdPresent={}",
                                  Strings::TrueOrFalse(!IsBlank(adid)), Strings::TrueOrFalse(!IsBlank(appId))));
    }
    if (IsBlank(source) || IsBlank(eventId)) return Refuse("Source and event ID are required");

    request_ = Start(FireQaLiveRewardCallbackRequest(Talvex::ExternalOffers::OfferKey(source, eventId),
                                                     CallbackAddress(adid, source, eventId, appId)));
}

// Takes its strings by value because the routine outlives the call that starts it; references to
// the caller's temporaries would dangle after the first wait.
Routine OffersQaHooks::FireQaLiveRewardCallbackRequest(std::string offerKey, std::string address) {
    qaLiveRewardStatus_ = fmt::format("Sending {}...", offerKey);
    Log::Info("{} QA live reward callback request: {}", kOffersTag, address);

    const HttpRequest request{.url = address, .timeoutSeconds = kCallbackTimeoutSeconds};
    const HttpResponse response = co_await Use<Http>().Send(request);
    // Set for success and failure alike, with the response body, which the toasts leave out.
    qaLiveRewardStatus_ = fmt::format("{}: HTTP {}, result={}, body={}", offerKey, response.status,
                                      NameOf(response.result), response.body);
    if (response.IsSuccess()) {
        Log::Info("{} QA live reward callback response: {}", kOffersTag, qaLiveRewardStatus_);
        ShowQaToast(fmt::format("{}: callback HTTP {}", offerKey, response.status));
    } else {
        // Opens with kOffersTag, so the hooked engine log does not make it an entry of the trace.
        Log::Error("{} QA live reward callback failed: {}, error={}", kOffersTag, qaLiveRewardStatus_, response.error);
        ShowQaToast(fmt::format("{}: callback failed ({})", offerKey, response.status));
    }
}

}  // namespace frellow
