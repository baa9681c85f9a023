/*
 * Carries the settings between the controls on the pages, the members that hold the current
 * choice, and the stores behind them: Prefs for gameplay, SoundController for audio. LoadSettings
 * fills controls and members from the stores. The change handlers write to no store; closing a
 * page with save does that, and closing it without save loads again, which undoes the edits. The
 * pages must be built before any of this runs.
 */
#include "engine/files/prefs.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/core/event_bus.h"
#include "solitaire/settings/settings_manager.h"

namespace frellow::Solitaire {
namespace {

constexpr char AUTO_COMPLETE_TRIGGER_KEY[] = "AutoCompleteTrigger";
constexpr char TIMER_VISIBILITY_KEY[] = "TimerVisibility";

/// The timer label waits this long, in milliseconds, for the player to settle on a choice.
constexpr int TIMER_ANIM_LISTEN_THRESHOLD = 500;

// Shows full volume or 0 and nothing between, as the switch behind it has two states. The label
// reads the slider back, so it must be written after the slider is set.
void ShowVolume(const VolumeSlider& volume, bool isOn) {
    volume.slider->SetValueSilently(isOn ? SettingsManager::kFullVolume : 0);
    volume.percent->SetText(fmt::format("{}%", volume.slider->Value()));
}

void TurnPage(Node& from, Node& to) {
    from.SetActive(false);
    to.SetActive(true);
}

}  // namespace

void SettingsManager::OnFirstFrame() {
    LoadSettings();
    EventSystemServiceStatic::AddListener(*this, GameConstant::BatchEventName::SwitchSFX,
                                          &SettingsManager::LoadSettings);
}

void SettingsManager::LoadSettings() {
    const SoundController& sound = *SoundController::Instance();
    ShowAudio(sound.isBGMOn(), sound.isSFXOn());

    // Without a stored choice the trigger is a double tap and the timer is shown. A stored timer
    // value other than 1 counts as hidden.
    m_autoCompleteTriggerCode = Prefs::GetInt(AUTO_COMPLETE_TRIGGER_KEY, AUTO_COMPLETE_DOUBLE_TAP);
    dpnAutoCompleteTrigger->SetValueSilently(m_autoCompleteTriggerCode);
    m_timerVisible = Prefs::GetInt(TIMER_VISIBILITY_KEY, 1) == 1;
    sldTimerLabel->SetValueSilently(m_timerVisible ? 1 : 0);
    ApplyTimerVisibility(false);
}

void SettingsManager::OpenPages(Action onClose) {
    onPagesClosed_ = std::move(onClose);
    LoadSettings();
    for (Node* page : {gameplayPage.Get(), audioPage.Get(), statsPage.Get()}) TurnPage(*page, *mainSettingsPage);
    pagesCanvas->SetActive(true);
}

void SettingsManager::ClosePages() {
    pagesCanvas->SetActive(false);
    // The action is taken out of the member before it runs, so it runs once per opening, and an
    // action that opens the pages again does not lose the new one it passes.
    if (const Action onClose = std::exchange(onPagesClosed_, {})) onClose();
}

void SettingsManager::OpenNextSettingsPage(const Button& button) {
    for (const SettingsPage& page : m_settingsPagesLookup) {
        // Buttons are matched by address, so a button that BuildPages did not enter in the lookup
        // turns no page.
        if (page.button == &button) TurnPage(*page.currPage, *page.nextPage);
    }
}

void SettingsManager::CloseGameplaySettings(bool save) {
    if (save) {
        Prefs::SetInt(AUTO_COMPLETE_TRIGGER_KEY, m_autoCompleteTriggerCode);
        Prefs::SetInt(TIMER_VISIBILITY_KEY, m_timerVisible ? 1 : 0);
    } else {
        LoadSettings();
    }
    TurnPage(*gameplayPage, *mainSettingsPage);
}

void SettingsManager::CloseAudioSettings(bool save) {
    // The effects come last, as switching them fills the controls anew.
    SoundController& sound = *SoundController::Instance();
    // The switches flip the current state, so each is called only where the toggle differs from
    // it. If music and effects both go from off to on and the effects went first, the reload would
    // set the music toggle back to off and its change would be lost.
    if (save && musicToggle->IsOn() != sound.isBGMOn()) sound.SwitchBGM();
    if (save && soundToggle->IsOn() != sound.isSFXOn()) sound.SwitchSFX();
    if (!save) LoadSettings();
    TurnPage(*audioPage, *mainSettingsPage);
}

void SettingsManager::CloseStatsSettings() {
    TurnPage(*statsPage, *mainSettingsPage);
}

void SettingsManager::ShowAudio(bool isMusicOn, bool isSoundOn) {
    musicToggle->SetOnSilently(isMusicOn);
    soundToggle->SetOnSilently(isSoundOn);
    // The master slider stands at full if either switch is on: with music off and effects on, it
    // shows full, music 0 and effects full.
    ShowVolume(sldMasterVol, isMusicOn || isSoundOn);
    ShowVolume(sldMusicVol, isMusicOn);
    ShowVolume(sldSfxVol, isSoundOn);
}

void SettingsManager::OnAutoCompleteTriggerChanged(const Dropdown& dropdown) {
    m_autoCompleteTriggerCode = dropdown.Value();
    DebugLog("Set auto complete trigger to: {}( {})", dropdown.ChosenText(), m_autoCompleteTriggerCode);
}

void SettingsManager::OnTimerVisibilityChanged(const Slider& slider) {
    m_timerVisible = slider.Value() == 1;
    DebugLog("Timer lable visibility set to {}", m_timerVisible);
    ApplyTimerVisibility(true);
}

void SettingsManager::ApplyTimerVisibility(bool animate) {
    const auto pick = [&](const char* show, const char* showAtOnce, const char* hide, const char* hideAtOnce) {
        return m_timerVisible ? (animate ? show : showAtOnce) : (animate ? hide : hideAtOnce);
    };
    const char* timerTrigger = pick("Show", "ShowTimerLabel", "Hide", "HideTimerLabel");
    const char* actionBarTrigger = pick("MoveDown", "MoveActionBarDown", "MoveUp", "MoveActionBarUp");

    constexpr float kSeconds = TIMER_ANIM_LISTEN_THRESHOLD / 1000.0f;
    // Each call restarts the wait, so moving the slider there and back within half a second plays
    // only the last choice. The triggers were picked above and are captured by value, so the
    // callback does not look at m_timerVisible again.
    m_timerAnimListenStopwatch.Kill();
    m_timerAnimListenStopwatch = AfterRealTime(kSeconds, [=, this] {
        DebugLog("Invoking animation after waiting for {} second(s).", float{kSeconds});
        timerAnimator->SetTrigger(timerTrigger);
        actionBarAnimator->SetTrigger(actionBarTrigger);
    });
}

void SettingsManager::OnTimerAnimationStart() {
    DebugLog("Starting timer animation...");
}

void SettingsManager::OnTimerAnimationComplete() {
    DebugLog("Timer animation complete");
}

}  // namespace frellow::Solitaire
