/*
 * Holds what sets the three link partners apart: their configuration fields, how their links are
 * filled and which analytics events they send. The shared base drives the visit and calls these
 * overrides: MakeLink and TrackTap when the player leaves, then Terms and the other Track methods
 * on return. The profile given to each constructor names the save record and status event that the
 * base uses. Almedia waits for a second id before it can be offered, while the other two need the
 * Adjust id alone.
 */
#include "offers/game/links/link_partners.h"

#include "engine/core/main_thread.h"
#include "engine/core/strings.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/game_constant.h"
#include "offers/game/links/partner_popups.h"
#include "platform/account_settings.h"
#include "platform/analytics/attribution.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/adjust_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

namespace BusEvent = GameConstant::BatchEventName;

const GameConfig& Config() {
    return *GameConfigController::Instance();
}

// Takes the parameters by value and adds its two to them, so a caller may pass a set of its own. A
// visit of 75 seconds with a reward of 200 gives duration 75 and amount 200, and either key
// replaces one already there.
void TrackVisit(std::string_view event, int seconds, int reward, EventParams params = {}) {
    params["duration"] = seconds;
    params["amount"] = reward;
    AnalyticsManager::LogEvent(event, params);
}

}  // namespace

// Almedia

AlmediaController::AlmediaController()
    : Singleton({.classTag = "[AlmediaController]",
                 .missingIdWarning = "Error requesting Adjust ID:",
                 .statusEvent = BusEvent::OnAlmediaUpdateStatus,
                 .record = &SaveData::almediaSaveData,
                 .holdsAppOpenAds = false}) {}

// Reads the live configuration on every call and keeps no copy, so a changed value counts from the
// next call on. The other two partners do the same.
PartnerTerms AlmediaController::Terms() const {
    const GameConfig& config = Config();
    return {config.almedia_enable, config.almedia_auto_popup_level_start, config.almedia_check_seconds,
            config.almedia_reward};
}

// Replaces the base's announcement, which would come too early here. The advertising id is asked
// for once the Adjust id has arrived, and OnAdvertisingId announces when both are in.
void AlmediaController::OnAdjustIdKnown() {
    Use<Attribution>().GetAdvertisingId(MainThread(*this).Wrap([this](const std::string& id) { OnAdvertisingId(id); }));
}

void AlmediaController::OnAdvertisingId(const std::string& id) {
    // With no advertising id HasIds stays false and no status is announced, so the partner is not
    // offered.
    if (id.empty()) {
        Log::Error("{} Error requesting GAID", Tag());
        return;
    }
    gaId_ = id;
    // Comes after gaId_ is stored, so that a listener asking IsFeatureEnable finds both ids
    // present.
    AnnounceStatus();
    Log::Info("{} GAID: {}", Tag(), id);
}

std::string AlmediaController::DescribeIds() const {
    return fmt::format("GAID: {}, {}", gaId_, PartnerLinkController::DescribeIds());
}

std::optional<std::string> AlmediaController::MakeLink() const {
    // The values are matched by position: 0 is the Adjust id, 1 the word popup, 2 the advertising
    // id and 3 the Adjust id again. Changing their order changes what the configured link sends.
    return FillLink(AccountSettings::Get("partners.almediaLink"), {AdjustId(), "popup", gaId_, AdjustId()});
}

BasePopup& AlmediaController::Popup() const {
    return TopCanvas::Instance()->popupAlmedia();
}

void AlmediaController::TrackTap() const {
    // The popup raises this count each time it is shown, so a tap on its third showing reports 3.
    AnalyticsManager::LogEvent("install_almedia_tap", "shown", std::to_string(showedPopupAlmediaTime));
}

void AlmediaController::TrackTooSoon(int seconds) const {
    AnalyticsManager::LogEvent("almedia_check_failed", "duration", std::to_string(seconds));
}

void AlmediaController::TrackGrant(int seconds) const {
    TrackVisit("almedia_reward_claimed", seconds, Terms().reward);
}

// Fluent

FluentController::FluentController()
    : Singleton({.classTag = "[FluentController]",
                 .missingIdWarning = "Error requesting Adjust ID",
                 .statusEvent = BusEvent::OnFluentUpdateStatus,
                 .record = &SaveData::fluentSaveData,
                 .holdsAppOpenAds = true}) {}

EventParams FluentController::StepParams() {
    return {{"event_id", "fluent"}, {"step_id", "link_account"}};
}

PartnerTerms FluentController::Terms() const {
    const GameConfig& config = Config();
    return {config.fluent_enable, config.fluent_auto_popup_level_start, config.fluent_check_seconds,
            config.fluent_reward};
}

// Reports a missing part by giving nothing, without a log line or a toast, so callers may ask
// freely. MakeLink adds both for a player who has tapped.
std::optional<std::string> FluentController::BuildUrl() const {
    const std::string token = AdjustManager::GetAppToken();
    std::string link = Config().fluent_link;
    if (link.empty() || token.empty() || AdjustId().empty()) return std::nullopt;

    // This link uses named placeholders, unlike the numbered ones that FillLink fills. The values
    // are percent-encoded first, so braces inside one cannot form a placeholder for a later
    // replacement. A placeholder absent from the link is simply passed over.
    link = Strings::ReplaceAll(link, "{app_token}", Strings::PercentEncode(token));
    link = Strings::ReplaceAll(link, "{adjust_id}", Strings::PercentEncode(AdjustId()));
    return Strings::ReplaceAll(link, "{platform}", "android");
}

std::optional<std::string> FluentController::MakeLink() const {
    std::optional<std::string> link = BuildUrl();
    if (!link) {
        Log::Warning("{} Missing parameters for fluent_link, abort opening URL.", Tag());
        ShowPartnerFailureToast();
    }
    return link;
}

BasePopup& FluentController::Popup() const {
    return TopCanvas::Instance()->popupFluent();
}

void FluentController::TrackTap() const {
    AnalyticsManager::LogEvent("ext_reward_link_tapped", StepParams());
}

// Sent on every judged return, before the outcome is known, so the amount is what is on offer and
// not what was paid. A visit that is long enough sends this event and then the granted one; a
// short visit sends this one alone.
void FluentController::TrackReturn(int seconds) const {
    TrackVisit("ext_reward_claim_attempt", seconds, Terms().reward, StepParams());
}

void FluentController::TrackGrant(int seconds) const {
    TrackVisit("ext_reward_granted", seconds, Terms().reward, StepParams());
}

// Vybs

VybsController::VybsController()
    : Singleton({.classTag = "[VYBSController]",
                 .missingIdWarning = "Error requesting Adjust ID:",
                 .statusEvent = BusEvent::OnVybsUpdateStatus,
                 .record = &SaveData::vybsSaveData,
                 .holdsAppOpenAds = true}) {}

PartnerTerms VybsController::Terms() const {
    const GameConfig& config = Config();
    return {config.vybs_enable, config.vybs_auto_popup_level_start, config.vybs_check_seconds, config.vybs_reward};
}

std::optional<std::string> VybsController::MakeLink() const {
    // A link from the remote configuration takes precedence, and the one in the account settings
    // serves when that is empty. Either is filled with the Adjust id as value 0.
    const std::string& configured = Config().vybs_url_android;
    return FillLink(configured.empty() ? AccountSettings::Get("partners.vybsLink") : configured, {AdjustId()});
}

BasePopup& VybsController::Popup() const {
    return TopCanvas::Instance()->popupVybs();
}

void VybsController::TrackTap() const {
    AnalyticsManager::LogEvent("install_vybs_tap", "shown", std::to_string(showedPopupVYBSTime));
}

void VybsController::TrackTooSoon(int seconds) const {
    AnalyticsManager::LogEvent("vybs_check_failed", "duration", std::to_string(seconds));
}

void VybsController::TrackGrant(int seconds) const {
    // The reward is read from the configuration again here, as Grant does when it pays.
    TrackVisit("vybs_reward_claimed", seconds, Terms().reward);
}

}  // namespace frellow
