/*
 * Builds the start-up canvas: the title screen goes in first, then the loading column, which
 * starts inactive, and last the splash. The parts that change while loading are kept in the
 * controller's fields for its routines to drive.
 */
#include "flow/screen_parts.h"
#include "flow/startup/loading_controller.h"
#include "ui/kit/kit.h"

namespace frellow {

void LoadingController::Build() {
    GetNode().Add<Canvas>(CanvasOrder::kLoadingScreen);
    AddTitleScreen(GetNode());

    LoadingScreen = Kit::AddScreenColumn(GetNode(), "Loading").SetActive(false);
    appLoaderImmersiveAdPlaceHolder = LoadingScreen->AddChild("Native ad").Place({0, -360}, Vec2(380));
    LoadingBar = Kit::AddProgressBar(*LoadingScreen, "Bar", {720, 56}, "ui/progress_fill_gold");
    LoadingBar->GetNode().SetOffset({0, -660});
    Kit::SetText(LoadingBar->Text(), "loading");
    VersionInfo = Kit::AddLabel(*LoadingScreen, "Version", {}, Styles::kCaption);
    VersionInfo->GetNode().Place({0, 90}, {}, Anchor::kBottom);

    // The fade group sits on the splash's own root, so the backdrop, icon and name below it fade
    // as one.
    Node& splash = GetNode().AddChild("Splash").Stretch();
    SplashScreen = splash.Add<FadeGroup>();
    Kit::AddBackdrop(splash, Palette::kNight);
    Kit::AddIcon(splash, "home/app_icon", 256).GetNode().SetOffset({0, 110});
    Kit::AddLabel(splash, "Name", Phrase::Fixed("Frellow"), Styles::kLightHeading.Sized(88))
        .GetNode()
        .SetOffset({0, -110});
}

}  // namespace frellow
