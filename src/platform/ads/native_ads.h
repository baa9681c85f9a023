#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace frellow {

FRELLOW_ENUM(AdValuePrecision, Unknown, Estimated, PublisherProvided, Precise);

/// What one native ad has paid.
struct AdValue {
    double Amount() const { return static_cast<double>(micros) / 1'000'000; }

    std::int64_t micros = 0;
    std::string currencyCode;
    AdValuePrecision precision = AdValuePrecision::Unknown;
};

/// An ad that lies within the game's own interface. Its node is inactive until it is shown.
class NativeAd : public Component {
public:
    static constexpr float kWidth = 300;

    virtual void Show() = 0;
};

/// Puts a loaded ad at the top of the current scene. Call it once, on the main thread.
using NativeAdMaker = std::function<NativeAd&()>;

/// What a loader asks for, and whom it tells. The callbacks may come on any thread.
struct NativeAdRequest {
    std::string unitId;
    float aspectRatio = 1;
    bool allowsVideo = false;

    std::function<void(NativeAdMaker)> loaded;
    std::function<void(std::string message)> loadFailed;
    Action clicked;
    Action impression;
    std::function<void(AdValue)> paid;
};

/// Fetches the ads of one unit.
class NativeAdLoader {
public:
    virtual ~NativeAdLoader() = default;

    virtual void Load() = 0;
};

/// The service of native ads. It starts in two steps, whose callbacks may come on any thread, or never.
class NativeAds {
public:
    virtual ~NativeAds() = default;

    virtual void Initialize(const std::vector<std::string>& testDeviceIds, Action done) = 0;
    virtual void InitializeDisplay(Action done) = 0;
    virtual std::unique_ptr<NativeAdLoader> CreateLoader(NativeAdRequest request) = 0;
};

}  // namespace frellow
