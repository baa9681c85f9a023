#pragma once

#include <string>
#include <string_view>

/// The messaging library's small helpers.
namespace frellow::Corvane::VessaLib::Runtime::Common::Utils {

void VessaLibLogWarning(std::string_view tag, std::string_view message);

/// A name that analytics accepts: "SummerSale2024" gives "summer_sale2024", and "HTTPServer" "http_server".
std::string NormalizeTrackingEventName(std::string_view text);

}  // namespace frellow::Corvane::VessaLib::Runtime::Common::Utils
