#include "offers/library/remote_config_provider.h"

#include "engine/core/run_local.h"
#include "platform/cloud/remote_config.h"

namespace frellow::Talvex::ExternalOffers {

std::string FirebaseRemoteConfigProvider::GetConfigValue(const std::string& key) const {
    try {
        return key.empty() ? "" : Use<RemoteConfig>().Value(key).value_or("");
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace frellow::Talvex::ExternalOffers
