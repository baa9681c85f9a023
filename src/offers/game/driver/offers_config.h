#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/strings.h"

/// What the driver itself reads of the offers' remote configuration. The library reads the rest.
namespace frellow::OffersConfig {

using SourceSet = std::set<std::string, Strings::LessIgnoreCase>;

inline constexpr std::string_view kAppIdRemoteKey = "external_offers_app_id";
inline constexpr std::string_view kAppTokenRemoteKey = "external_offers_app_token";
inline constexpr std::string_view kOffersConfigRemoteKey = "external_offers_config";

inline constexpr std::string_view kValuesMissingError = "initialization_values_missing";
inline constexpr std::string_view kOffersDisabledError = "external_offers_disabled";
inline constexpr std::string_view kAllSourcesDisabledError = "external_offers_all_sources_disabled";

/// Whether the library is worth starting, and with what.
struct Gate {
    bool IsOpen() const { return error.empty(); }
    /// On purpose, and not because something is missing.
    bool IsSwitchedOff() const { return error == kOffersDisabledError || error == kAllSourcesDisabledError; }

    std::string appToken;
    std::string appId;
    std::string_view error;
};

Gate TryReadRequiredRemoteConfig();

/// The sources of the offers pattern in its order, with its repeats. Throws when the configuration does not read.
std::vector<std::string> ReadPattern();

/// Writes the configuration into the diagnostic trace, and remembers which sources it has named.
class Summary {
public:
    /// Nothing while the master configuration is the one last written.
    void LogResolvedRemoteConfig(const Gate& gate);
    const SourceSet& ConfiguredSources() const { return configuredSources_; }

private:
    void LogOffers(const std::string& masterText);

    std::optional<std::string> lastLoggedMasterConfig_;
    SourceSet configuredSources_;
};

}  // namespace frellow::OffersConfig
