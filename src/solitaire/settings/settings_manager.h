#pragma once

#include <utility>
#include <vector>

#include "engine/async/routine.h"
#include "engine/audio/audio_source.h"
#include "solitaire/host.h"
#include "solitaire/table_manager.h"

namespace frellow::Solitaire {

class HintNotify;

/// Plays the table's sounds, drives its settings pages, and reveals the figures of a win.
class SettingsManager final : public TableManager<SettingsManager> {
public:
    // Sounds, which play only while the player has effects on.

    void PlaySetUpCardOneShot() { Play(*setUpCardAudioSource); }
    void PlayCardSetSound() { Play(*cardSetSound); }
    void PlayCardFlipSound() { Play(*cardFlipSound); }
    void PlayClickSound() { Play(*clickSound); }

    /// Silences every source, and gives each its volume back.
    void PauseForAds();
    void UnPauseForAds();

    /// Shows the main page, above any popup. Closing it leaves whatever lay beneath as it was.
    void OpenPages();

    /// Fills the pages' controls from the player's switches and the preferences.
    void LoadSettings();

    /// Opens the win popup, once the celebration is over.
    void OnWin();

    Ref<HintNotify> hintNotify;

private:
    void Build() override;

    static void Play(AudioSource& source);
    Routine Reveal(WinRows rows);

    Ref<AudioSource> setUpCardAudioSource;
    Ref<AudioSource> cardSetSound;
    Ref<AudioSource> cardFlipSound;
    Ref<AudioSource> clickSound;
    std::vector<std::pair<Ref<AudioSource>, float>> _dictVolume;
};

}  // namespace frellow::Solitaire
