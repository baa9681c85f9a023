/*
 * Looks up one key in a campaign's custom parameters, splitting the text anew at each call.
 */
#include "services/messaging/popup_data.h"

#include <vector>

#include "engine/core/strings.h"

namespace frellow::Corvane::VessaLib::Runtime::Services {

std::string Metadata::GetKeyCustomParams(std::string_view key) const {
    for (const std::string& entry : Strings::Split(CustomParams, ';')) {
        const std::vector<std::string> parts = Strings::Split(Strings::Trim(entry), ':');
        // An entry without a colon is passed over. A value ends at a second colon: "a:1:2" gives
        // "1".
        if (parts.size() > 1 && parts[0] == key) return parts[1];
    }
    return {};
}

}  // namespace frellow::Corvane::VessaLib::Runtime::Services
