/*
 * Takes web addresses apart with libcurl's URL parser and answers questions about the pieces.
 * Parse and Resolve both end in Follow, which feeds one or two links to a single handle and copies
 * the parts into a Url. Origin checks and parameter lookups then work on those stored strings
 * alone.
 */
#include "platform/http/url.h"

#include <initializer_list>
#include <memory>

#include <curl/curl.h>

#include "engine/core/strings.h"

namespace frellow {
namespace {

// A part that the address lacks, such as a query, makes libcurl report an error and comes back as
// an empty string.
std::string Part(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* value = nullptr;
    if (curl_url_get(url, part, &value, flags) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(value, curl_free);
    return value;
}

/// Reads each link relative to the one before. It is the parser that sends the requests, so the two cannot disagree.
std::optional<Url> Follow(std::initializer_list<std::string_view> links) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    for (const std::string_view link : links) {
        // c_str() would end at an embedded null, and the parser would then judge a shorter address
        // than the one passed.
        if (link.find('\0') != link.npos) return std::nullopt;
        if (curl_url_set(handle.get(), CURLUPART_URL, std::string(link).c_str(), 0) != CURLUE_OK) return std::nullopt;
    }
    // CURLU_DEFAULT_PORT fills in a port that is left out: https without one gives "443", so
    // HasOriginOf can compare ports as plain text.
    Url url{.text = Part(handle.get(), CURLUPART_URL),
            .scheme = Part(handle.get(), CURLUPART_SCHEME),
            .host = Strings::ToLower(Part(handle.get(), CURLUPART_HOST)),
            .port = Part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT),
            .path = Part(handle.get(), CURLUPART_PATH),
            .query = Part(handle.get(), CURLUPART_QUERY)};
    if (url.scheme != "http" && url.scheme != "https") return std::nullopt;
    return url;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view address) {
    return Follow({address});
}

std::optional<Url> Url::Resolve(std::string_view link) const {
    return Follow({text, link});
}

bool Url::HasOriginOf(const Url& other) const {
    return scheme == other.scheme && host == other.host && port == other.port;
}

std::string Url::Parameter(std::string_view name) const {
    // With the '=' in the prefix, "id" does not match "idx=1", and a pair without '=' is passed
    // over.
    const std::string prefix = std::string(name) + '=';
    for (const std::string& pair : Strings::Split(query, '&')) {
        if (pair.starts_with(prefix)) return Strings::PercentDecode(pair.substr(prefix.size()));
    }
    return {};
}

}  // namespace frellow
