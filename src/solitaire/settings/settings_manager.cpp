/*
 * Gives each of the table's sounds a source and a clip of its own, and can silence every source it
 * finds and later restore the volumes it noted.
 */
#include "solitaire/settings/settings_manager.h"

#include "foundation/save/save_controller.h"

namespace frellow::Solitaire {

void SettingsManager::Build() {
    const auto addSource = [this](std::string_view sound) -> AudioSource& {
        AudioSource& source = GetNode().Add<AudioSource>();
        source.clip = AudioClip::Named(sound);
        return source;
    };
    setUpCardAudioSource = addSource("card_deal");
    cardSetSound = addSource("card_set");
    cardFlipSound = addSource("card_flip");
    clickSound = addSource("card_refused");
    BuildPages();
}

void SettingsManager::Play(AudioSource& source) {
    // The switch is read for each sound, so a change takes effect with the next one.
    if (PlayerSave().settingData.isSfxOn) source.PlayOneShot(source.clip);
}

void SettingsManager::PauseForAds() {
    // Volumes are noted only while the list is empty. A second pause in a row would otherwise note
    // the zeros, and those would then be restored.
    if (_dictVolume.empty()) {
        for (AudioSource* source : Scenes::FindAll<AudioSource>()) _dictVolume.emplace_back(source, source->volume);
    }
    for (const auto& [source, volume] : _dictVolume) {
        // A source may have gone since its volume was noted.
        if (source) source->volume = 0;
    }
}

void SettingsManager::UnPauseForAds() {
    for (const auto& [source, volume] : _dictVolume) {
        if (source) source->volume = volume;
    }
}

}  // namespace frellow::Solitaire
