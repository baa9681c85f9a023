#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace frellow::Talvex::ExternalOffers {

/// Opens every line that the library writes to the log.
inline constexpr std::string_view kLogPrefix = "[TalvexExternalOffers] ";

using TextMap = std::map<std::string, std::string, std::less<>>;

/// Takes an error key, such as "backend_unreachable", and a message.
using ErrorReporter = std::function<void(const std::string&, const std::string&)>;

/// Names one offer everywhere: "vybs.sign_up".
inline std::string OfferKey(const std::string& source, const std::string& eventId) {
    return source + '.' + eventId;
}

/// Both maps in one; where they share a key, the init parameters win.
inline TextMap MergeOverrides(const TextMap& fromConfig, TextMap fromParams) {
    fromParams.insert(fromConfig.begin(), fromConfig.end());
    return fromParams;
}

}  // namespace frellow::Talvex::ExternalOffers
