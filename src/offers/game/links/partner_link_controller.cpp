/*
 * Runs a partner visit from link to payment. Initialize fetches the Adjust id, OpenUrl notes the
 * time and sends the player away, and the next gain of focus measures the absence and either pays
 * or shows a toast. The noted time is the state that joins the two halves, and it is cleared as
 * the return is judged. Payment marks the partner as linked in the save, which ends its
 * availability.
 */
#include "offers/game/links/partner_link_controller.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "economy/rewards/popup_receive_reward.h"
#include "engine/core/main_thread.h"
#include "engine/core/strings.h"
#include "foundation/core/event_bus.h"
#include "foundation/locale/localization_helper.h"
#include "foundation/save/save_controller.h"
#include "platform/analytics/attribution.h"
#include "platform/device/device.h"
#include "services/ads/app_lovin_manager.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

// Drops fractions, so 29.9 seconds count as 29 and fall short of a limit of 30. Clamping comes
// before the cast because converting a double outside the range of int is undefined. The result is
// negative if the clock was set back.
int WholeSecondsSince(DateTime then) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>((DateTime::Now() - then).TotalSeconds(), Limits::min(), Limits::max()));
}

}  // namespace

void ShowPartnerFailureToast() {
    // The canvas may not exist, and then the toast is skipped.
    if (TopCanvas* registry = TopCanvas::Instance()) {
        registry->ShowToast(LocalizationHelper::Get("connection_failed_try_again_later"));
    }
}

void PartnerLinkController::Initialize() {
    Use<Attribution>().GetDeviceId(MainThread(*this).Wrap([this](const std::string& id) { OnAdjustId(id); }));
}

void PartnerLinkController::OnAdjustId(const std::string& id) {
    if (id.empty()) {
        Log::Warning("{} {}", Tag(), profile_.missingIdWarning);
        return;
    }
    // Stored before OnAdjustIdKnown, whose overrides and listeners may read it.
    adjustId_ = id;
    Log::Info("{} Adjust id: {}", Tag(), id);
    OnAdjustIdKnown();
}

void PartnerLinkController::AnnounceStatus() const {
    EventSystemServiceStatic::DispatchAll(profile_.statusEvent);
}

bool PartnerLinkController::IsFeatureEnable() const {
    const PartnerTerms terms = Terms();
    const SaveData& save = PlayerSave();
    const bool isLinked = (save.*profile_.record).isLinked;
    Log::Info("{} EnableFromConfig: {}, {}, isLinked {}", Tag(), Strings::TrueOrFalse(terms.isEnabled), DescribeIds(),
              Strings::TrueOrFalse(isLinked));
    // The start level is inclusive: with levelStart 10, a highest level of 9 fails and 10 passes.
    return terms.isEnabled && save.levelSaveData.highestLevel >= terms.levelStart && !isLinked && HasIds();
}

std::optional<std::string> PartnerLinkController::FillLink(std::string_view link,
                                                           std::initializer_list<std::string_view> values) const {
    FormatArgs arguments;
    for (const std::string_view value : values) arguments.emplace_back(Strings::PercentEncode(value));
    try {
        // A link that does not fit the values throws a FormatError; it is turned into an empty
        // result, so OpenUrl stops before noting a time.
        return CompositeFormat(link, arguments);
    } catch (const FormatError& error) {
        Log::Error("{} The link cannot be filled in: {}", Tag(), error.what());
        return std::nullopt;
    }
}

void PartnerLinkController::OpenUrl() {
    const std::optional<std::string> link = MakeLink();
    if (!link) return;
    timeWhenOpenUrl_ = DateTime::Now();
    Use<Device>().OpenUrl(*link);
    // Keeps app open ads from greeting the player on return. OnFocus lifts the hold after judging
    // the visit, whichever way it went.
    if (profile_.holdsAppOpenAds) AppLovinManager::AllowAppOpenAd(false);
    TrackTap();
}

void PartnerLinkController::OnFocus(bool focused) {
    if (!focused || !timeWhenOpenUrl_) return;
    // The exchange empties the noted time as it reads it, so a later gain of focus cannot pay for
    // the same visit twice.
    const int seconds = WholeSecondsSince(*std::exchange(timeWhenOpenUrl_, std::nullopt));
    Log::Info("{} Return from web, total seconds {}", Tag(), seconds);
    TrackReturn(seconds);

    if (seconds >= Terms().checkSeconds) {
        Grant(seconds);
    } else {
        ShowPartnerFailureToast();
        TrackTooSoon(seconds);
    }
    if (profile_.holdsAppOpenAds) AppLovinManager::AllowAppOpenAd(true);
}

void PartnerLinkController::Grant(int seconds) const {
    Popup().Hide();
    const RewardItemData reward{ItemType::Gold, Terms().reward};
    SaveController::Instance()->AddItem(reward.itemType, reward.value);
    (PlayerSave().*profile_.record).isLinked = true;
    // Announced after isLinked is set, so that listeners asking IsFeatureEnable already get false.
    AnnounceStatus();
    TrackGrant(seconds);
    TopCanvas::Instance()->popupReceiveReward().Show(reward);
}

}  // namespace frellow
