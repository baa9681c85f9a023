#pragma once

#include <functional>
#include <optional>
#include <string>

#include "offers/library/configs/offers_remote_config.h"
#include "offers/library/remote_config_provider.h"

namespace frellow::Talvex::ExternalOffers::Configs::OffersConfigParser {

using Warn = std::function<void(const std::string&)>;

/// Reads "external_offers_config" and the key of each source in its pattern; nothing when the first is unreadable.
/// Only a missing or unreadable key is warned of. A mistyped value takes its default and a bad element is skipped.
std::optional<OffersRemoteConfig> Parse(const IRemoteConfigProvider& provider, const Warn& warn);

std::string SourceConfigKey(const std::string& sourceId);

}  // namespace frellow::Talvex::ExternalOffers::Configs::OffersConfigParser
