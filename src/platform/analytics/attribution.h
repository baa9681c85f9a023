#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace frellow {

/// The campaign that brought the player. Either name may be empty.
struct InstallAttribution {
    std::string Network;
    std::string Campaign;
};

/// How the attribution service is to run.
struct AttributionConfig {
    /// A secret: never log it.
    std::string appToken;
    bool isProduction = false;
    bool logsVerbosely = false;
    bool sendsInBackground = false;
    bool opensDeferredLinks = false;
    /// Hears of a new or changed attribution, on any thread.
    std::function<void(InstallAttribution)> attributionChanged;
};

/// What one ad has earned.
struct AdRevenue {
    std::string source;
    double amount = 0;
    std::string currency;
    std::string network;
    std::string unitId;
    std::string placement;
};

/// The service that learns which campaign brought the player, and what the player is worth to it.
class Attribution {
public:
    using PartnerParameters = std::vector<std::pair<std::string, std::string>>;
    using IdCallback = std::function<void(std::string)>;
    using AttributionCallback = std::function<void(std::optional<InstallAttribution>)>;

    virtual ~Attribution() = default;

    virtual void Start(AttributionConfig config) = 0;
    /// The token is a secret: never log it.
    virtual void TrackEvent(const std::string& token, const PartnerParameters& parameters) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;

    /// Each answers at most once, later and on any thread: see MainThread::Wrap. An id may be empty.
    virtual void GetDeviceId(IdCallback answer) = 0;
    virtual void GetAdvertisingId(IdCallback answer) = 0;
    virtual void GetAttribution(AttributionCallback answer) = 0;
};

}  // namespace frellow
