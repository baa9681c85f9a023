#include "services/analytics/event_text.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "foundation/locale/culture.h"

namespace frellow {
namespace {

/// Writes each kind of value.
struct TextOf {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(bool flag) const { return std::string(Strings::TrueOrFalse(flag)); }
    std::string operator()(std::monostate) const { return {}; }

    std::string operator()(double number) const {
        // What began as a float is written without the digits that widening gave it.
        const auto narrow = static_cast<float>(number);
        const std::string text = narrow == number ? fmt::to_string(narrow) : fmt::to_string(number);
        return Strings::ReplaceAll(text, ".", Culture::DecimalSeparator());
    }
};

}  // namespace

std::string EventText(const EventValue& value) {
    return std::visit(TextOf(), value);
}

}  // namespace frellow
