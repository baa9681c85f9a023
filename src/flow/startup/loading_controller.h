#pragma once

#include "engine/async/routine.h"
#include "engine/graphics/label.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/progress_bar.h"

namespace frellow {

/// Starts the game: it shows the splash, takes the start-up steps one a frame under a progress bar, and hands over to
/// the home screen. Its node becomes a canvas.
class LoadingController final : public Component {
public:
    /// The seconds after which it stops waiting for the remote configuration and the app-open ad.
    float MaxLoadingTime = 8;

private:
    void Build() override;
    void OnFirstFrame() override;

    Routine StartSplashScreen();
    Routine StartLoadingScreen();
    /// Moves the bar on by the time of one frame.
    Routine EndStep();

    void PrepareNativeAds();
    void OnNativeAdLoaded();
    void UpdateVersionInfo();
    Routine FetchRemoteConfig();
    Routine ShowAppOpenAd();
    void Finish();
    void OnClickPlayButton();

    Ref<FadeGroup> SplashScreen;
    Ref<Node> LoadingScreen;
    Ref<ProgressBar> LoadingBar;
    Ref<Label> VersionInfo;
    Ref<Node> appLoaderImmersiveAdPlaceHolder;

    float loadingTime = 0;
    bool clickedPlayButton = false;
    /// The native ad has loaded, or none is coming.
    bool immersiveShowed = false;
};

}  // namespace frellow
