#pragma once

#include <string>
#include <string_view>

#include "offers/library/common.h"

namespace frellow::Talvex::ExternalOffers::Core::LinkResolver {

/// Fills each "{name}" of a link with the parameter's value, percent-encoded so that it cannot reshape the link.
/// A placeholder without a parameter stays as it is before the "?", and takes its whole pair out of the query.
std::string Resolve(std::string_view linkTemplate, const TextMap& parameters);

}  // namespace frellow::Talvex::ExternalOffers::Core::LinkResolver
