#pragma once

#include <string>

#include "engine/async/routine.h"
#include "engine/scene/component.h"

namespace frellow {

/// What testers can do to the offers in a QA build: pretend that a partner has reported a completion, and forget what
/// this device has seen. Each outcome becomes the status.
class OffersQaHooks final : public Component {
public:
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
