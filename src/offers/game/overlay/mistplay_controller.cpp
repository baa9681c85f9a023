/*
 * Drives the partner's overlay from a small state that lives for the run. An operation first
 * passes Admit, which logs the call and checks the switch and, for some, the level; then it
 * updates that state and calls the partner. The end of the launch in LaunchHex and the delayed
 * return after an ad both read the state again, so a hide that came in between is respected. The
 * first launch also subscribes to the partner's events, which go to the controller's instance.
 */
#include "offers/game/overlay/mistplay_controller.h"

#include <optional>

#include "engine/animation/tween.h"
#include "engine/core/main_thread.h"
#include "engine/core/strings.h"
#include "engine/files/prefs.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/saturating.h"
#include "foundation/save/save_controller.h"
#include "platform/partners/play_to_earn.h"

namespace frellow {
namespace {

// Bridges the first launch and the milestone view, since that path does not wait for the launch
// task.
constexpr float kMilestoneDelaySeconds = 0.7f;
constexpr float kRestoreDelaySeconds = 0.6f;

/// How the overlay stands in this run. It owns the work that waits for the partner.
struct Hex : Object {
    // Set when a launch is first asked for, not when it has succeeded.
    bool isLaunched = false;
    /// Whether it belongs on the present screen: at home it does, and at the card table it does not.
    bool isVisible = false;
    // Kept apart from isVisible, so that after an ad it is still known whether the overlay belongs
    // on the screen.
    bool isSuppressedByAd = false;
    // Empty until ShowHexAtPosition is used, and kept while the overlay is hidden.
    std::optional<Vec2> stickerPosition;

    bool ShouldShow() const { return isVisible && !isSuppressedByAd; }
};

PlayToEarn& Partner() {
    return Use<PlayToEarn>();
}

void Note(std::string_view line) {
    Log::Info("{} {}", MistplayController::kLogTag, line);
}

void NoteWithState(std::string_view line) {
    Note(fmt::format("{}. {}", line, MistplayController::StateString()));
}

enum class Needs { Switch, SwitchAndLevel };

/// Logs the call of an operation, and says whether it may go on.
bool Admit(std::string_view operation, Needs needs, std::string_view arguments = {}) {
    // The state is logged before the check, so refused calls leave a trace too, and the log shows
    // the state before the operation changes it.
    NoteWithState(fmt::format("{}{} called", operation, arguments));
    const bool needsLevel = needs == Needs::SwitchAndLevel;
    if (needsLevel ? MistplayController::HexEnabledAndReachLevel() : MistplayController::HexEnabled()) return true;
    Note(fmt::format("{} skipped — not enabled{}", operation, needsLevel ? " or under level" : ""));
    return false;
}

Task<> LaunchAndReconcile(const Hex& hex) {
    Note("LaunchAndReconcile -> awaiting Launch()...");
    const Task<bool> launch = Partner().Launch();
    // Waits for the end of the launch, whether good or bad; the failure is looked at afterwards.
    co_await launch.Settled();
    if (launch.IsFailed()) {
        Log::Error("{} Launch failed: {}", MistplayController::kLogTag, launch.Error());
        co_return;
    }
    NoteWithState("LaunchAndReconcile -> Launch resolved");
    // HideHex or SuppressHexForAd may have run while the launch was under way. The overlay that
    // has now come up is then closed again.
    if (hex.ShouldShow()) co_return;
    Note("LaunchAndReconcile -> closing because !visible or suppressed");
    Partner().Close();
}

void ShowAgainAfterAd() {
    const Hex& hex = RunLocal<Hex>();
    NoteWithState("RestoreHexAfterAd delayed callback firing");
    // A level or another ad may have begun meanwhile.
    if (!hex.ShouldShow()) return;

    Partner().Show();
    // Without a recorded position the sticker is shown wherever the partner puts it.
    if (const std::optional<Vec2>& position = hex.stickerPosition) {
        Note(fmt::format("RestoreHexAfterAd -> SetStickerPosition({},{})", position->x, position->y));
        Partner().SetStickerPosition(*position);
    }
    Note("RestoreHexAfterAd Show() returned");
}

}  // namespace

bool MistplayController::HexEnabled() {
    // A missing config counts as switched off. HexEnabledAndReachLevel relies on this: it asks for
    // the level second, and UnlockLevel needs the config to exist.
    const GameConfigController* config = GameConfigController::Instance();
    return Prefs::GetInt("incentuser") != 0 && config && config->mistplay_enable == 1;
}

int MistplayController::UnlockLevel() {
    int level = GameConfigController::Instance()->Show_mistplay_level;
    // The configured level must be passed, not just reached: 9 gives 10. At the largest int the
    // sum stays there and does not wrap to a negative level, which everyone would have reached.
    AddSaturating(level, 1);
    return level;
}

bool MistplayController::HasReachedLevel() {
    return PlayerSave().levelSaveData.highestLevel >= UnlockLevel();
}

bool MistplayController::IsInstalled() {
    // Before the save is loaded the answer is no.
    return SaveController::Instance() && PlayerSave().mistplaySaveData.isLinked;
}

bool MistplayController::IsBannerSuppressed() {
    return Instance() && Instance()->bannerSuppressedForMistplay_;
}

std::string MistplayController::StateString() {
    using Strings::TrueOrFalse;
    const Hex& hex = RunLocal<Hex>();
    return fmt::format("launched={} visible={} suppressed={} enabled={} reach={}", TrueOrFalse(hex.isLaunched),
                       TrueOrFalse(hex.isVisible), TrueOrFalse(hex.isSuppressedByAd), TrueOrFalse(HexEnabled()),
                       TrueOrFalse(HexEnabledAndReachLevel()));
}

void MistplayController::Subscribe() {
    // Both callers come here only when they are the first to set isLaunched, so there is one
    // subscription in a run and an event is not handled twice.
    Partner().Subscribe(MainThread(RunLocal<Hex>()).Wrap([](const std::string& name) {
        if (Instance()) Instance()->OnPartnerEvent(name);
    }));
}

void MistplayController::LaunchHex() {
    if (!Admit("LaunchHex", Needs::SwitchAndLevel)) return;
    Hex& hex = RunLocal<Hex>();
    // This must precede the launch, or LaunchAndReconcile would find the overlay unwanted and
    // close it.
    hex.isVisible = true;
    // The exchange sets the flag and returns its old value, so only the first call goes on to
    // launch; a second call during a pending launch just shows.
    if (std::exchange(hex.isLaunched, true)) {
        Note("LaunchHex -> already launched, calling Show()");
        Partner().Show();
        return;
    }
    Subscribe();
    Note("LaunchHex -> first-time Launch + reconcile");
    LaunchAndReconcile(hex);
}

void MistplayController::ForceLaunchAndShowMilestone() {
    // The level is not asked for here, so the info popup's claim button depends on the switch
    // alone.
    if (!Admit("ForceLaunchAndShowMilestone", Needs::Switch)) return;
    Hex& hex = RunLocal<Hex>();
    if (std::exchange(hex.isLaunched, true)) {
        Note("ForceLaunchAndShowMilestone -> ShowMilestone()");
        Partner().ShowMilestone();
        return;
    }
    Note("ForceLaunchAndShowMilestone -> Launch + delayed ShowMilestone");
    Partner().Launch();
    Subscribe();
    hex.isVisible = true;
    hex.AfterRealTime(kMilestoneDelaySeconds, [] {
        Note("ForceLaunchAndShowMilestone -> delayed ShowMilestone()");
        Partner().ShowMilestone();
    });
}

void MistplayController::ShowHex() {
    if (!Admit("ShowHex", Needs::SwitchAndLevel)) return;
    RunLocal<Hex>().isVisible = true;
    Note("ShowHex -> ShowMilestone()");
    Partner().ShowMilestone();
}

void MistplayController::ShowHexAtPosition(float x, float y) {
    if (!Admit("ShowHexAtPosition", Needs::SwitchAndLevel, fmt::format("({},{})", x, y))) return;
    Hex& hex = RunLocal<Hex>();
    // Remembered for ShowAgainAfterAd, which sets the position anew after showing the overlay.
    hex.stickerPosition = Vec2(x, y);
    hex.isVisible = true;
    Note("ShowHexAtPosition -> Show() + ShowMilestone() + SetStickerPosition");
    Partner().Show();
    Partner().ShowMilestone();
    Partner().SetStickerPosition({x, y});
}

void MistplayController::HideHex() {
    if (!Admit("HideHex", Needs::Switch)) return;
    // Clearing this also stops a restore that is still waiting: if the ad ended 0.3 seconds ago,
    // the callback at 0.6 seconds finds the overlay unwanted and returns.
    RunLocal<Hex>().isVisible = false;
    Note("HideHex -> Close()");
    Partner().Close();
}

void MistplayController::SuppressHexForAd() {
    if (!Admit("SuppressHexForAd", Needs::Switch)) return;
    RunLocal<Hex>().isSuppressedByAd = true;
    Note("SuppressHexForAd -> Close()");
    Partner().Close();
}

void MistplayController::RestoreHexAfterAd() {
    if (!Admit("RestoreHexAfterAd", Needs::Switch)) return;
    Hex& hex = RunLocal<Hex>();
    // Cleared even when the overlay is not shown now, so that a later launch is not closed on
    // account of an ad that is over.
    hex.isSuppressedByAd = false;
    if (!hex.isVisible) {
        Note("RestoreHexAfterAd skipped Show — HexVisible is false (likely in gameplay)");
        return;
    }
    Note(fmt::format("RestoreHexAfterAd -> scheduling delayed Show() in {}s", kRestoreDelaySeconds));
    hex.AfterRealTime(kRestoreDelaySeconds, ShowAgainAfterAd);
}

}  // namespace frellow
