/*
 * Serves placeholder native ads through the callbacks in each request. A Loader keeps its request,
 * and each Load starts Fill, which hands over a maker function instead of a finished ad. Calling
 * the maker creates a hidden Ad, whose Show makes it visible and reports the impression and the
 * payment. The request's callbacks are run through callbacks_.
 */
#include "platform/sandbox/ads/sandbox_native_ads.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/sandbox/ads/placeholder_ads.h"

namespace frellow {
namespace {

// In millionths of the currency: 2500 is 0.0025 US dollars.
constexpr std::int64_t kPaidMicros = 2500;

}  // namespace

/// Pays the first time that it is shown.
class SandboxNativeAds::Ad final : public NativeAd {
public:
    Ad(SandboxNativeAds& service, NativeAdRequest request) : service_(service), request_(std::move(request)) {}

    void Show() override {
        // The node's active state is the only record of having been shown, so Show on a visible ad
        // neither counts nor pays again.
        if (GetNode().IsActive()) return;
        GetNode().SetActive(true);
        service_->Record("impression", {{"unit", request_.unitId}});
        service_->callbacks_.Call(request_.impression);
        // The callback is copied into the closure, which so does not reach back into this ad when
        // it runs.
        service_->callbacks_.Call([paid = request_.paid] { paid({kPaidMicros, "USD", AdValuePrecision::Estimated}); });
    }

private:
    void Build() override {
        GetNode().SetSize({kWidth, kWidth / request_.aspectRatio});
        PlaceholderAds::DrawNative(GetNode(), request_.unitId, [this] { service_->callbacks_.Call(request_.clicked); });
    }

    Ref<SandboxNativeAds> service_;
    NativeAdRequest request_;
};

/// Remembers what to ask for.
class SandboxNativeAds::Loader final : public NativeAdLoader {
public:
    Loader(SandboxNativeAds& service, NativeAdRequest request) : service_(service), request_(std::move(request)) {}

    void Load() override { service_->Fill(request_); }

private:
    Ref<SandboxNativeAds> service_;
    NativeAdRequest request_;
};

SandboxNativeAds::SandboxNativeAds()
    : SandboxService("nativeAds"), fills_(Settings().value("fills", true)), callbacks_(Settings()) {}

void SandboxNativeAds::Initialize(const std::vector<std::string>&, Action done) {
    InitializeDisplay(std::move(done));
}

void SandboxNativeAds::InitializeDisplay(Action done) {
    RespondWith("Initialize", [this, done = std::move(done)] { callbacks_.Call(done); });
}

std::unique_ptr<NativeAdLoader> SandboxNativeAds::CreateLoader(NativeAdRequest request) {
    return std::make_unique<Loader>(*this, std::move(request));
}

// The request is taken by value, as the coroutine outlives the call that started it.
Task<> SandboxNativeAds::Fill(NativeAdRequest request) {
    const Task<> answer = Respond("Load");
    co_await answer.Settled();
    if (answer.IsFailed() || !fills_) {
        const std::string message = answer.IsFailed() ? answer.Error() : "No ad is on offer.";
        callbacks_.Call([failed = request.loadFailed, message] { failed(message); });
        co_return;
    }
    const NativeAdMaker make = [this, request]() -> NativeAd& {
        // The node must start inactive, or Show would return at once and report nothing. Each call
        // of the maker gives a new ad with its own copy of the request.
        return Node::Create("NativeAd").SetActive(false).Add<Ad>(*this, request);
    };
    callbacks_.Call([loaded = request.loaded, make] { loaded(make); });
}

}  // namespace frellow
