#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/scene/component.h"

namespace frellow {

/// What testers can do to the offers in a QA build: pretend that a partner has reported a completion, and forget what
/// this device has seen. Each outcome becomes the status.
class OffersQaHooks final : public Component {
public:
    /// Where the library remembers when each partner was last seen and whether its popup has opened, which the reset
    /// forgets: "teo_" and the first half of the SHA-256 of "talvex.external_offers.v1.SOURCE.FIELD", in hexadecimal.
    static constexpr std::array<std::string_view, 6> QaOfferSourceStatePlayerPrefKeys{
        "teo_8a68a424ba1975be2bbecbd0238496de",  // vybs.last_interaction
        "teo_eeba59fd739c4c283dfab7c2bddc903c",  // vybs.has_seen_popup
        "teo_118adb5ef474f4adc2420c8bb2d72434",  // fluent.last_interaction
        "teo_6b527f8c9cbdbb61b94387e219f238de",  // fluent.has_seen_popup
        "teo_537b7e3c3ef7a5382989b0fb465ba9d6",  // almedia.last_interaction
        "teo_75d5cac168c72ad7a0374af00a584fa1",  // almedia.has_seen_popup
    };

    /// These two tell whether the reward of each partner has been granted here.
    static std::string DescribeLocalOfferState();
    static void LogPersistedMarkers();
    static void ShowQaToast(std::string_view text);

    const std::string& Status() const { return qaLiveRewardStatus_; }

    /// What is in memory stays: only the next launch starts clean.
    void TryResetQaLocalOfferState();
    /// The reward then comes with the next fetch.
    void TryFireQaLiveRewardCallback(const std::string& adid, const std::string& source, const std::string& eventId);

private:
    Routine FireQaLiveRewardCallbackRequest(std::string offerKey, std::string address);
    void SetQaLiveRewardStatus(std::string text, bool isWarning);
    void Refuse(std::string reason) { SetQaLiveRewardStatus(std::move(reason), true); }

    std::string qaLiveRewardStatus_ = "Not fired";
    RoutineHandle request_;
};

}  // namespace frellow
