#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/messaging/popup_data.h"

/// The two shapes of JSON that hold messages: what the plugin delivers, and the file of stored campaigns.
namespace frellow::Corvane::VessaLib::Runtime::Services::MessageFormat {

/// Nothing for a type that the game does not know. Throws, with the reason, for a text that is no flat object or
/// that names no type.
std::optional<PopupData> ParseMessage(std::string_view text);

/// Throws JsonError.
std::vector<ImageOnlyPopupData> ReadCampaigns(std::string_view text);
std::string WriteCampaigns(const std::vector<ImageOnlyPopupData>& campaigns);

}  // namespace frellow::Corvane::VessaLib::Runtime::Services::MessageFormat
