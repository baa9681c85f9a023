#pragma once

#include "platform/ads/native_ads.h"
#include "platform/sandbox/callback_threads.h"
#include "platform/sandbox/sandbox_service.h"

namespace frellow {

/// Fills any unit with a placeholder, unless its setting "fills" is false. The service "nativeAds", with "Initialize"
/// and "Load".
class SandboxNativeAds final : public NativeAds, public SandboxService {
public:
    SandboxNativeAds();

    void Initialize(const std::vector<std::string>& testDeviceIds, Action done) override;
    void InitializeDisplay(Action done) override;
    std::unique_ptr<NativeAdLoader> CreateLoader(NativeAdRequest request) override;

private:
    class Ad;
    class Loader;

    Task<> Fill(NativeAdRequest request);

    bool fills_;
    CallbackThreads callbacks_;
};

}  // namespace frellow
