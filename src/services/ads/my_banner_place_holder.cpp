/*
 * Sizes the node from the banner at the first frame, after each banner load, and again whenever
 * over two seconds have passed since the last measurement.
 */
#include "services/ads/my_banner_place_holder.h"

#include "engine/ui/canvas.h"
#include "services/ads/app_lovin_manager.h"
#include "services/host.h"

namespace frellow {
namespace {

constexpr float kMargin = 50;
constexpr double kMeasureSeconds = 2;

}  // namespace

void MyBannerPlaceHolder::OnFirstFrame() {
    rectTransform = GetNode();
    Measure();
    AppLovinManager::Instance()->OnBannerAdLoaded.Connect(*this, &MyBannerPlaceHolder::Measure);
}

void MyBannerPlaceHolder::OnFrame() {
    if (Time::Now() - lastUpdateTime > kMeasureSeconds) Measure();
}

void MyBannerPlaceHolder::Measure() {
    lastUpdateTime = Time::Now();
    const float pixels = Use<ServicesHost>().AreAdsRemoved() ? 0 : AppLovinManager::GetBannerHeight();
    // Pixels become canvas units before the margin is added: 150 pixels at 3 per unit give 100.
    // Without ads, the margin alone remains.
    rectTransform->SetSizeDelta({rectTransform->SizeDelta().x, pixels / Canvas::PixelsPerUnit() + kMargin});
}

}  // namespace frellow
