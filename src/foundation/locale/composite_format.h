#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace frellow {

/// A number or a text for one placeholder. The default is absent and prints as nothing.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(std::integral auto number) : value_(static_cast<std::int64_t>(number)) {}
    FormatArg(std::floating_point auto number) : value_(static_cast<double>(number)) {}
    FormatArg(std::string text) : value_(std::move(text)) {}
    FormatArg(std::string_view text) : value_(std::string(text)) {}
    FormatArg(const char* text) : value_(std::string(text ? text : "")) {}

    /// Numbers are written in the device's culture and take "N0", "F2", "D3" or a pattern such as "00", "0.##" or
    /// "#,0". Texts ignore the format. Throws FormatError.
    std::string ToString(std::string_view format = {}) const;

private:
    std::variant<std::string, std::int64_t, double> value_;
};

using FormatArgs = std::vector<FormatArg>;

/// Thrown for a text that does not fit its arguments.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Fills numbered placeholders: "{0}", "{1:N0}", "{2,5}". Doubled braces stand for themselves. Throws FormatError.
std::string CompositeFormat(std::string_view text, const FormatArgs& args);

}  // namespace frellow
