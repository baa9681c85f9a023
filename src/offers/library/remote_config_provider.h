#pragma once

#include <string>

namespace frellow::Talvex::ExternalOffers {

/// Where the library reads its configuration.
class IRemoteConfigProvider {
public:
    virtual ~IRemoteConfigProvider() = default;

    /// Empty when there is no such value.
    virtual std::string GetConfigValue(const std::string& key) const = 0;
};

/// Reads the cloud platform's remote configuration. A value that cannot be read is an absent one.
class FirebaseRemoteConfigProvider final : public IRemoteConfigProvider {
public:
    std::string GetConfigValue(const std::string& key) const override;
};

}  // namespace frellow::Talvex::ExternalOffers
