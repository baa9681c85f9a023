#pragma once

#include <string>

#include "engine/async/routine.h"
#include "engine/core/date_time.h"
#include "foundation/core/singleton.h"

namespace frellow {

/// Drives the overlay of the play-to-earn partner: a sticker over the home screen, and a milestone view that invites
/// the player to the partner's app. Whoever stays there long enough is paid, once.
///
/// The static operations need no instance. The component follows each showing of the milestone view.
class MistplayController final : public Singleton<MistplayController> {
public:
    static constexpr std::string_view kLogTag = "[MistplayHex]";

    /// Whether this player is offered the overlay at all.
    static bool HexEnabled();
    /// The highest level from which on the overlay comes by itself.
    static int UnlockLevel();
    static bool HasReachedLevel();
    static bool HexEnabledAndReachLevel() { return HexEnabled() && HasReachedLevel(); }
    /// Whether the reward has been paid.
    static bool IsInstalled();
    static bool IsFeatureEnable() { return HexEnabled() && !IsInstalled(); }
    /// Banners are held back while the milestone view has just come up.
    static bool IsBannerSuppressed();
    static std::string StateString();

    /// Launches the overlay, or shows it again, once the level is reached.
    static void LaunchHex();
    /// Shows the milestone view at any level.
    static void ForceLaunchAndShowMilestone();
    static void ShowHex();
    static void ShowHexAtPosition(float x, float y);
    static void HideHex();
    static void SuppressHexForAd();
    static void RestoreHexAfterAd();

private:
    static void Subscribe();

    void OnFrame() override;
    void OnFocus(bool focused) override;
    void OnPartnerEvent(const std::string& name);
    void BeginMilestonePeriod();
    void EndMilestonePeriod();
    void OnInstallSuccess(double secondsAway);
    void RestoreBanner();
    Routine ShowBannerNextFrame();

    bool isShowingMistplayPopup_ = false;
    DateTime startShowingMistplayPopup_;
    bool hasLostFocus_ = false;
    bool bannerReshownOnTouch_ = false;
    bool bannerSuppressedForMistplay_ = false;
    RoutineHandle bannerRoutine_;
};

}  // namespace frellow
