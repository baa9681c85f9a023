/*
 * Reads the unit's state from the controller and picks a course by it: show the ad at once, load
 * one to be shown on arrival, or wait in a routine for a load under way. `onAdNotReady` runs as
 * soon as a load is requested, even if the ad arrives later. An unregistered unit or an ad already
 * showed ends the call without either action.
 */
#include "services/native_ads/immersive_ad_place_holder.h"

#include "services/host.h"
#include "services/native_ads/immersive_ad_controller.h"

namespace frellow {
namespace {

using Status = ImmersiveAdData::Status;

constexpr double kPatienceSeconds = 5;

}  // namespace

void ImmersiveAdPlaceHolder::OnFirstFrame() {
    if (Use<ServicesHost>().AreAdsRemoved()) GetNode().SetActive(false);
}

void ImmersiveAdPlaceHolder::ShowAd(const std::string& adId, const Action& onAdReady, const Action& onAdNotReady) {
    const Ref<ImmersiveAdController> ads = ImmersiveAdController::Instance();
    const ImmersiveAdData* data = ads ? ads->GetAdData(adId) : nullptr;
    if (!data) return;
    switch (data->status) {
        case Status::None:
        case Status::Failed:
            ads->LoadAd(adId, Owned(*this, [this, ads, adId] { ads->ShowAd(adId, GetNode()); }), true);
            if (onAdNotReady) onAdNotReady();
            break;
        case Status::Loading: Start(ShowWhenLoaded(adId)); break;
        case Status::Loaded:
            ads->ShowAd(adId, GetNode());
            if (onAdReady) onAdReady();
            break;
        case Status::Showed: break;
    }
}

// ShowAd has already found the unit, which stays valid for the run, so it is read unchecked. Only
// Loaded ends the wait early; a failed load does not cut the five seconds short.
Routine ImmersiveAdPlaceHolder::ShowWhenLoaded(std::string adId) {
    const Ref<ImmersiveAdController> ads = ImmersiveAdController::Instance();
    const Seconds patience(kPatienceSeconds);
    while (ads->GetAdData(adId)->status != Status::Loaded) {
        if (patience.IsOver()) co_return;
        co_await NextFrame();
    }
    ads->ShowAd(adId, GetNode());
}

}  // namespace frellow
