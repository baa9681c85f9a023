#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"

namespace frellow {

/// The studio's library of in-app messages. In its records, a text that is absent is empty.
namespace Corvane::VessaLib::Runtime::Services {

FRELLOW_ENUM(PopupButtonActionType, None, Dismiss, OpenScreen, OpenURL, RateApp, Purchase, PurchaseWithCoins,
             PurchaseWithGems, ShowInterstitial, ShowRewardedVideo);

/// What a campaign is, gives and lasts.
struct Metadata {
    /// Empty when there is no such key. Of two with the same key, the first counts.
    std::string GetKeyCustomParams(std::string_view key) const;

    /// The campaign's identity.
    std::string CampaignName;
    /// Each is a web address, or the path of its copy in the media folder: see CampaignMedia.
    std::string ImageUrl;
    std::string IconUrl;
    /// As in "Gold:100;AdsTicket:2".
    std::string Rewards;
    /// As in "PurchaseLimit:1;RepresentAfterXLevels:3".
    std::string CustomParams;
    std::optional<double> CampaignDurationInHours;
    std::optional<DateTime> ReceivedAtUtc;
};

/// One button of a message, and what the game is to do when it is pressed.
struct PopupButton {
    std::string Text;
    PopupButtonActionType ActionType = PopupButtonActionType::None;
    std::string ActionParam;
};

/// A message in words, which is shown once and not kept.
struct ModalPopupData {
    std::string Title;
    std::string Message;
    std::optional<PopupButton> OkButton;
    std::optional<PopupButton> CloseButton;
};

/// A campaign: a picture to tap, which is kept until it has expired or been bought often enough.
struct ImageOnlyPopupData {
    std::optional<PopupButton> OkButton;
    std::optional<PopupButton> CloseButton;
    Services::Metadata Metadata;
};

using PopupData = std::variant<ModalPopupData, ImageOnlyPopupData>;

}  // namespace Corvane::VessaLib::Runtime::Services

/// The short name of the messaging library.
namespace Messaging = Corvane::VessaLib::Runtime::Services;

}  // namespace frellow
