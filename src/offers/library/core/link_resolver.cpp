/*
 * Splits a link at its first "?" and fills the two sides by different rules. The front is filled
 * as one text, while the query is filled pair by pair, so that a missing parameter costs only its
 * own pair.
 */
#include "offers/library/core/link_resolver.h"

#include <vector>

#include "engine/core/strings.h"

namespace frellow::Talvex::ExternalOffers::Core::LinkResolver {
namespace {

struct Substitution {
    std::string text;
    bool isComplete = true;
};

Substitution Substitute(std::string_view text, const TextMap& parameters) {
    Substitution result;
    for (;;) {
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}', open);
        // One test covers both braces: with no "{", the search for "}" starts at `npos` and finds
        // nothing either.
        if (close == text.npos) break;

        const auto parameter = parameters.find(text.substr(open + 1, close - open - 1));
        if (parameter == parameters.end()) {
            result.text += text.substr(0, close + 1);
            result.isComplete = false;
        } else {
            result.text.append(text.substr(0, open)).append(Strings::PercentEncode(parameter->second));
        }
        // Moves past the placeholder without scanning the inserted value, so braces inside a value
        // are never expanded.
        text.remove_prefix(close + 1);
    }
    result.text += text;
    return result;
}

}  // namespace

std::string Resolve(std::string_view linkTemplate, const TextMap& parameters) {
    const std::size_t mark = linkTemplate.find('?');
    std::string front = Substitute(linkTemplate.substr(0, mark), parameters).text;
    if (mark == linkTemplate.npos) return front;

    std::vector<std::string> kept;
    for (const std::string& piece : Strings::Split(linkTemplate.substr(mark + 1), '&')) {
        const std::size_t equals = piece.find('=');
        // For "id={x}" this is 3, so "id=" is copied unchanged and only "{x}" is filled. A piece
        // without "=" is filled whole.
        const std::size_t valueStart = equals == piece.npos ? 0 : equals + 1;
        const Substitution value = Substitute(piece.substr(valueStart), parameters);
        if (!piece.empty() && value.isComplete) kept.push_back(piece.substr(0, valueStart) + value.text);
    }
    // Without `p`, "a?x={p}&y=1" becomes "a?y=1", and "a?x={p}" becomes "a", losing its "?" too.
    return kept.empty() ? front : front + '?' + Strings::Join(kept, "&");
}

}  // namespace frellow::Talvex::ExternalOffers::Core::LinkResolver
