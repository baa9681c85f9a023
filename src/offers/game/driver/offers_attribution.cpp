#include "offers/game/driver/offers_attribution.h"

#include "engine/async/waits.h"
#include "engine/core/main_thread.h"
#include "engine/core/run_local.h"
#include "platform/ads/ad_mediation.h"
#include "platform/analytics/attribution.h"

namespace frellow {
namespace {

constexpr double kAdidWaitTimeoutSeconds = 120;
constexpr double kAdidRetryDelaySeconds = 2;
constexpr double kOptionalAttributionTimeoutSeconds = 10;

}  // namespace

template <class Callback>
auto OffersAttribution::WithinPass(Callback callback) {
    return MainThread(*this).Wrap([this, pass = attributionGeneration_, callback](const auto& answer) {
        if (pass == attributionGeneration_) callback(answer);
    });
}

Routine OffersAttribution::ResolveAttribution() {
    ++attributionGeneration_;
    AskOptionalQuestions();
    if (found_.Adid.empty()) co_await ResolveAdid();

    const double deadline = Time::RealNow() + kOptionalAttributionTimeoutSeconds;
    co_await Until([&] { return (hasAdvertisingAnswer_ && hasInstallAnswer_) || Time::RealNow() >= deadline; });
    ++attributionGeneration_;

    ReadCountry();
    Report();
}

void OffersAttribution::AskOptionalQuestions() {
    hasAdvertisingAnswer_ = hasInstallAnswer_ = false;
    Use<Attribution>().GetAdvertisingId(WithinPass([this](const std::string& id) {
        found_.AdvertisingId = id;
        hasAdvertisingAnswer_ = true;
    }));
    Use<Attribution>().GetAttribution(WithinPass([this](const std::optional<InstallAttribution>& install) {
        found_.NetworkName = install ? install->Network : "";
        found_.Campaign = install ? install->Campaign : "";
        hasInstallAnswer_ = true;
    }));
}

void OffersAttribution::AskAdid() {
    hasAdidAnswer_ = false;
    Use<Attribution>().GetDeviceId(WithinPass([this](const std::string& id) {
        if (!id.empty()) found_.Adid = id;
        hasAdidAnswer_ = true;
    }));
}

Routine OffersAttribution::ResolveAdid() {
    const double deadline = Time::RealNow() + kAdidWaitTimeoutSeconds;
    int queries = 0;
    while (found_.Adid.empty() && Time::RealNow() < deadline) {
        ++queries;
        AskAdid();
        co_await Until([&] { return hasAdidAnswer_ || Time::RealNow() >= deadline; });
        if (found_.Adid.empty()) co_await RealSeconds(kAdidRetryDelaySeconds);
    }
    if (found_.Adid.empty()) {
        Diagnose("ADID still empty after {} attempt(s); bootstrap will retry", queries);
    } else {
        Diagnose("ADID resolved after {} attempt(s)", queries);
    }
}

void OffersAttribution::ReadCountry() {
    try {
        found_.InstallCountry = Use<AdMediation>().CountryCode();
    } catch (const std::exception& failure) {
        Log::Warning("{} MAX country unavailable: {}", kOffersTag, failure.what());
    }
}

void OffersAttribution::Report() const {
    auto& trace = ExternalOffersDiagnostics::Instance();
    trace.Adid = found_.Adid;
    trace.InstallCountry = found_.InstallCountry;
    trace.NetworkName = found_.NetworkName;
    trace.Campaign = found_.Campaign;
    trace.AdvertisingId = found_.AdvertisingId;
    Diagnose("attribution resolved: adidPresent={} country='{}' network='{}' campaign='{}' advertisingIdPresent={}",
             Strings::TrueOrFalse(!found_.Adid.empty()), found_.InstallCountry, found_.NetworkName, found_.Campaign,
             Strings::TrueOrFalse(!found_.AdvertisingId.empty()));
}

}  // namespace frellow
