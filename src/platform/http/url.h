#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frellow {

/// An http or https address, taken apart. No other kind can be made, so one never names a local file.
struct Url {
    static std::optional<Url> Parse(std::string_view address);

    /// Where a link found at this address leads; it may be relative.
    std::optional<Url> Resolve(std::string_view link) const;

    /// The same scheme, host and port: whatever is trusted to one may be sent to the other.
    bool HasOriginOf(const Url& other) const;

    /// The decoded value of the first query parameter of this name, or an empty text.
    std::string Parameter(std::string_view name) const;

    /// The whole address.
    std::string text;

    /// In lower case.
    std::string scheme;
    std::string host;
    std::string port;

    /// Still percent-encoded.
    std::string path;
    std::string query;
};

}  // namespace frellow
