#pragma once

#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/async/routine.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "solitaire/host.h"
#include "solitaire/settings/settings_pages.h"
#include "solitaire/settings/statistic_rows.h"
#include "solitaire/table_manager.h"

namespace frellow::Solitaire {

class HintNotify;

/// Plays the table's sounds, drives its settings pages, and reveals the figures of a win.
class SettingsManager final : public TableManager<SettingsManager>, public SettingsPages {
public:
    static constexpr std::string_view kTitle = "Settings Manager";

    /// The choices of the auto-complete trigger, which is stored but changes nothing.
    static constexpr int AUTO_COMPLETE_SINGLE_TAP = 0;
    static constexpr int AUTO_COMPLETE_DOUBLE_TAP = 1;
    static constexpr float kFullVolume = 100;

    // Sounds, which play only while the player has effects on.

    void PlaySetUpCardOneShot() { Play(*setUpCardAudioSource); }
    void PlayCardSetSound() { Play(*cardSetSound); }
    void PlayCardFlipSound() { Play(*cardFlipSound); }
    void PlayClickSound() { Play(*clickSound); }

    /// Silences every source, and gives each its volume back.
    void PauseForAds();
    void UnPauseForAds();

    // The pages (settings_manager_pages.cpp)

    /// Shows the main page, above any popup. By the time `onClose` runs, the player's switches may have changed.
    void OpenPages(Action onClose = {});
    void ClosePages();

    /// Fills the pages' controls from the player's switches and the preferences.
    void LoadSettings();

    void OpenNextSettingsPage(const Button& button);

    /// These go back to the main page. Without `save` the page's changes are dropped.
    void CloseGameplaySettings(bool save);
    void CloseAudioSettings(bool save);
    void CloseStatsSettings();

    void OnAutoCompleteTriggerChanged(const Dropdown& dropdown);
    void OnTimerVisibilityChanged(const Slider& slider);
    void OnTimerAnimationStart();
    void OnTimerAnimationComplete();

    /// Opens the win popup, once the celebration is over.
    void OnWin();

    Ref<HintNotify> hintNotify;
    Ref<Animator> timerAnimator;
    Ref<Animator> actionBarAnimator;
    StatisticRows statisticRows;

private:
    /// Where a button leads.
    struct SettingsPage {
        Ref<Button> button;
        Ref<Node> currPage;
        Ref<Node> nextPage;
    };

    void Build() override;
    void OnFirstFrame() override;

    void BuildPages();
    void BuildGameplayPage();
    void BuildAudioPage();
    void BuildStatsPage();
    void ShowAudio(bool isMusicOn, bool isSoundOn);
    void ApplyTimerVisibility(bool animate);

    static void Play(AudioSource& source);
    Routine Reveal(WinRows rows);

    Ref<AudioSource> setUpCardAudioSource;
    Ref<AudioSource> cardSetSound;
    Ref<AudioSource> cardFlipSound;
    Ref<AudioSource> clickSound;
    std::vector<std::pair<Ref<AudioSource>, float>> _dictVolume;

    std::vector<SettingsPage> m_settingsPagesLookup;
    Action onPagesClosed_;
    int m_autoCompleteTriggerCode = AUTO_COMPLETE_DOUBLE_TAP;
    bool m_timerVisible = true;
    Tween m_timerAnimListenStopwatch;
};

}  // namespace frellow::Solitaire
