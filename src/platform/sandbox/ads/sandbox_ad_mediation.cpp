/*
 * Plays an ad mediation service in memory, with one Unit for each unit ID. Load starts Fill, which
 * stores an ad in the unit and raises the loaded event. For a full-screen ad, Show goes to
 * Present, which takes the ad out of the unit and follows it to its close. For a banner it only
 * sets a flag, and RefreshBanner brings the view in line with the flag and the ad. The settings
 * read at construction decide which units fill, when ads are dropped and when rewards are
 * reported.
 */
#include "platform/sandbox/ads/sandbox_ad_mediation.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "platform/sandbox/ads/placeholder_ads.h"

namespace frellow {
namespace {

constexpr double kUsualRevenue = 0.01;
constexpr float kUsualAdSeconds = 5;
/// As on a phone that is 360 points wide.
constexpr float kUnitsPerPoint = 3;

/// A listener that throws must not keep the next event from being raised.
void Raise(const Signal<const AdInfo&>& event, const AdInfo& ad) {
    Guarded([&] { event.Emit(ad); });
}

}  // namespace

SandboxAdMediation::SandboxAdMediation() : SandboxService("mediation") {
    noFill = Settings().value("noFill", noFill);
    revenue = Settings().value("revenue", revenue);
    dropAfter = Settings().value("dropAfter", dropAfter);
    adSeconds = Settings().value("adSeconds", kUsualAdSeconds);
    rewardAfterClose = Settings().value("rewardAfterClose", false);
    rewardDelay = Settings().value("rewardDelay", 0.0f);
    country = Settings().value("country", "US");
}

Task<> SandboxAdMediation::Initialize(std::string) {
    const Promise<> started;
    RespondWith("Initialize", [this, started] {
        // Set before the promise is resolved, so that whoever waits for the task finds the service
        // initialized.
        isInitialized_ = true;
        started.Resolve();
    });
    return started.GetTask();
}

void SandboxAdMediation::ShowDebugger() {
    Record("debugger");
    std::string text = "Ad mediation is the sandbox's. Units that hold an ad:";
    for (const auto& [id, unit] : units_) {
        if (unit.ad) text += " " + id;
    }
    Placeholder::Notify(text);
}

void SandboxAdMediation::Load(AdFormat format, const std::string& unitId) {
    Fill(format, unitId);
}

// The ID is taken by value because Load returns while this coroutine still waits, and a reference
// to the caller's string could dangle. A load asked for before initialization is held, not
// refused.
Task<> SandboxAdMediation::Fill(AdFormat format, std::string unitId) {
    while (!isInitialized_) co_await NextFrame();
    const Task<> answer = Respond("Load");
    // Waiting for Settled leaves a failure to be read with IsFailed, so that it can be raised as
    // loadFailed.
    co_await answer.Settled();
    if (answer.IsFailed() || noFill.contains(NameOf(format)) || noFill.contains(unitId)) {
        Events(format).loadFailed.Emit({unitId, answer.IsFailed() ? answer.Error() : "No ad is on offer."});
        co_return;
    }
    const AdInfo ad{.unitId = unitId,
                    .format = format,
                    .networkName = "Sandbox",
                    .revenue = revenue.contains(unitId) ? revenue.at(unitId) : kUsualRevenue};
    Unit& unit = units_[unitId];
    unit.ad = ad;
    // Each new ad may report one impression, even when it replaces a banner that is on the screen.
    unit.hasPaid = false;
    const int load = ++unit.loads;
    // Listeners hear of the load before RefreshBanner can report an impression. The reference to
    // the unit outlasts whatever they do, since a std::map does not move its elements when others
    // are added.
    Raise(Events(format).loaded, ad);
    RefreshBanner(unit);
    // The unit's own entry comes first and ends the search: with 3 seconds for the unit and 10 for
    // its format, the ad is dropped after 3.
    for (const std::string& key : {unitId, NameOf(format)}) {
        if (dropAfter.contains(key)) {
            DropLater(unitId, load, dropAfter.at(key));
            break;
        }
    }
}

Task<> SandboxAdMediation::DropLater(std::string unitId, int load, float seconds) {
    co_await RealSeconds(seconds);
    // A newer load makes this timer void. If load 1 started it and the unit was filled again
    // meanwhile, loads is 2 and the new ad stays until its own timer ends.
    if (units_[unitId].loads == load) Expire(unitId);
}

bool SandboxAdMediation::IsReady(AdFormat format, const std::string& unitId) const {
    const auto found = units_.find(unitId);
    // The format must match as well: a unit filled as a banner is not ready as a rewarded ad.
    return found != units_.end() && found->second.ad && found->second.ad->format == format;
}

void SandboxAdMediation::Expire(const std::string& unitId) {
    units_[unitId].ad.reset();
    RefreshBanner(units_[unitId]);
}

void SandboxAdMediation::Show(AdFormat format, const std::string& unitId) {
    if (format == AdFormat::Banner) {
        // The flag is kept even when no ad is there yet; Fill then shows the banner as soon as one
        // arrives.
        units_[unitId].isVisible = true;
        RefreshBanner(units_[unitId]);
    } else {
        Present(format, unitId);
    }
}

Task<> SandboxAdMediation::Present(AdFormat format, std::string unitId) {
    // Taken out before any waiting, so the unit is no longer ready while its ad is up, and a
    // second Show in a row cannot present the same ad.
    const std::optional<AdInfo> ad = std::exchange(units_[unitId].ad, std::nullopt);
    const Task<> answer = Respond("Show");
    co_await answer.Settled();
    if (!ad || answer.IsFailed()) {
        Events(format).displayFailed.Emit({unitId, ad ? answer.Error() : "The unit holds no ad."});
        co_return;
    }
    const Task<bool> showing = PlaceholderAds::ShowFullScreen(*ad, adSeconds, ClickReporter(*ad));
    // Reported once the ad is up and before waiting for its close, so the displayed and revenue
    // events come ahead of the reward and hidden events.
    ReportImpression(*ad);

    const bool wasWatched = co_await showing;
    const bool pays = wasWatched && format == AdFormat::Rewarded;
    if (pays && !rewardAfterClose) Raise(Events(format).rewarded, *ad);
    AdInfo closed = *ad;
    // Set whichever order is chosen, so a listener of the hidden event can tell that a reward
    // belongs to this ad even if it has not been reported yet.
    closed.isRewardDue = pays;
    Raise(Events(format).hidden, closed);
    if (pays && rewardAfterClose) {
        // Keeps the reward out of the frame of the close even when rewardDelay is 0.
        co_await NextFrame();
        co_await RealSeconds(rewardDelay);
        Raise(Events(format).rewarded, *ad);
    }
}

void SandboxAdMediation::ReportImpression(const AdInfo& ad) {
    Record("impression", {{"format", NameOf(ad.format)}, {"unit", ad.unitId}});
    Raise(Events(ad.format).displayed, ad);
    Raise(Events(ad.format).revenuePaid, ad);
}

Action SandboxAdMediation::ClickReporter(const AdInfo& ad) {
    // Keeps its own copy of the ad, since the unit may have lost or replaced its ad by the time of
    // a tap.
    return Owned(*this, [this, ad] { Raise(Events(ad.format).clicked, ad); });
}

void SandboxAdMediation::CreateBanner(const std::string& unitId, Color) {
    Load(AdFormat::Banner, unitId);
}

void SandboxAdMediation::HideBanner(const std::string& unitId) {
    units_[unitId].isVisible = false;
    RefreshBanner(units_[unitId]);
}

// Closes the old view and builds a new one if the banner is visible and has an ad, so it can be
// called after any change to either.
void SandboxAdMediation::RefreshBanner(Unit& unit) {
    if (const Ref<Placeholder> old = std::exchange(unit.view, nullptr)) old->Close();
    if (!unit.isVisible || !unit.ad) return;
    unit.view = PlaceholderAds::ShowBanner(*unit.ad, ClickReporter(*unit.ad));
    // Hiding and showing the same ad again makes a new view but no second impression. The report
    // comes last, so a listener that hides the banner finds the view already stored and can close
    // it.
    if (!std::exchange(unit.hasPaid, true)) ReportImpression(*unit.ad);
}

void SandboxAdMediation::SetBannerExtra(const std::string& unitId, const std::string& key, const std::string& value) {
    Record("banner_extra", {{"unit", unitId}, {"key", key}, {"value", value}});
}

// Works in points, from sizes alone, so a loaded banner has a layout even while hidden. The 960 by
// 150 units become 320 by 50 points; on a screen of 360 by 640 points the middle is at (180, 615).
Rect SandboxAdMediation::BannerLayout(const std::string& unitId) const {
    if (!IsReady(AdFormat::Banner, unitId)) return {};
    const Vec2 screen = Screen::Size() / ScreenDensity();
    const Vec2 size = PlaceholderAds::kBannerSize / kUnitsPerPoint;
    return Rect::Around({screen.x / 2, screen.y - size.y / 2}, size);
}

float SandboxAdMediation::ScreenDensity() const {
    // Pixels per point: units per point times pixels per unit.
    return kUnitsPerPoint * Canvas::PixelsPerUnit();
}

}  // namespace frellow
