#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/mono_singleton.h"
#include "platform/ads/ad_mediation.h"
#include "platform/ads/native_ads.h"

namespace frellow {
namespace Corvane::Services {

/// Starts the attribution service, and sends it events by token and the revenue of ads. No token reaches the log.
class AdjustManager final : public Common::MonoSingleton<AdjustManager> {
public:
    void Initialize();
    /// Empty before Initialize.
    static std::string GetAppToken();

    /// An empty token sends nothing. The parameters are a key, its value, the next key and so on.
    static void LogEvent(const std::string& token, const std::vector<std::string>& parameters = {});
    static void LogPurchase(std::string_view productId, const std::string& token);
    static void LogAdRevenue(const AdInfo& ad);
    static void LogAdRevenue(const std::string& placement, const std::string& unitId, const AdValue& value);

    /// The account's token, and the one in use once Initialize has run.
    std::string AndroidAppToken;
    std::string AppToken;

private:
    void Build() override;
};

}  // namespace Corvane::Services

using Corvane::Services::AdjustManager;

}  // namespace frellow
