#pragma once

#include <optional>
#include <string_view>

#include "services/messaging/fiam_popup_handler_interface.h"
#include "services/messaging/popup_data.h"

namespace frellow {

/// Carries out what the buttons of in-app messages ask for, and grants the campaigns' rewards.
class FIAMPopupHandler final : public Messaging::Internal::IFIAMPopupHandler {
public:
    void Process(const std::optional<Messaging::PopupButton>& button,
                 const std::optional<Messaging::Metadata>& metadata) override;

    /// Grants and shows a text such as "Gold:100;AdsTicket:2". What does not read is skipped, and the amounts of an
    /// item that is named twice add up.
    static void AddRewards(std::string_view rewards);

    /// Counts a purchase toward its campaign's limit.
    static void OnPurchaseSuccess(std::string_view campaignName, std::string_view productId);
};

}  // namespace frellow
