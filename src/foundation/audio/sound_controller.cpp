/*
 * Plays sound effects by id or by clip, and a looping music track beside them. Effects share two
 * sources, while the music has its own, which is paused, faded and given new clips. The switches
 * are read from the save at each call, so a change takes effect on the next one. Ids are looked up
 * in a map that Initialize fills from the sound table.
 */
#include "foundation/audio/sound_controller.h"

#include "engine/core/time.h"
#include "foundation/core/event_bus.h"
#include "foundation/save/save_controller.h"

namespace frellow {
namespace {

constexpr double kButtonSoundGapSeconds = 0.1;
constexpr float kMusicFadeSeconds = 1;
constexpr float kMusicPauseSeconds = 1.5f;

}  // namespace

void SoundController::Build() {
    EffectsSource = GetNode().Spawn<AudioSource>("Effects");
    BackUpEffectSource = GetNode().Spawn<AudioSource>("BackUpEffects");
    MusicSource = GetNode().Spawn<AudioSource>("Music");
    MusicSource->loop = true;
    MusicSource->volume = maximuBGMVolume;
}

void SoundController::Initialize() {
    // If a name occurs twice in the table, the later row wins.
    for (const SoundData& row : soundDatas) dictSound_[row.name] = row;
    if (!isBGMOn()) {
        // Music that is already playing is left alone, so it doesn't start over.
        StopBGM();
    } else if (!MusicSource->IsPlaying()) {
        PlayBGM();
    }
}

void SoundController::Play(SoundEnum id, bool pauseBGM) {
    const auto found = dictSound_.find(id);
    // An id without a row is silent.
    if (found == dictSound_.end()) return;
    const SoundData& row = found->second;
    // The mark for full volume is -1 and becomes 1; a row with 0 keeps its 0.
    Play(row.sound, pauseBGM, row.volume == SoundData::kFullVolume ? 1 : row.volume);
}

void SoundController::Play(const AudioClip& clip, bool pauseBGM, float volume, float pitch) {
    // With effects off this returns before the music is touched, so no pause is made for a sound
    // that isn't heard.
    if (!isSFXOn()) return;
    // Volume and pitch belong to the source, so setting them for a new effect would alter one
    // still sounding there. If both are busy, the second is used again.
    AudioSource& source = EffectsSource->IsPlaying() ? *BackUpEffectSource : *EffectsSource;
    source.volume = volume;
    source.pitch = pitch;
    source.PlayOneShot(clip);
    if (pauseBGM) MakeWayForEffect();
}

void SoundController::PlayButtonSound() {
    // The time is noted only for clicks that pass. Of clicks at 0, 0.06 and 0.12 seconds the first
    // and third get through. The starting value of minus infinity lets the very first one pass.
    if (Time::Now() - lastPlayButtonSound_ <= kButtonSoundGapSeconds) return;
    lastPlayButtonSound_ = Time::Now();
    Play(SoundEnum::BUTTON_CLICK);
}

bool SoundController::isSFXOn() const {
    return PlayerSave().settingData.isSfxOn;
}

bool SoundController::isBGMOn() const {
    return PlayerSave().settingData.isBgmOn;
}

void SoundController::SwitchSFX() {
    PlayerSave().settingData.isSfxOn = !isSFXOn();
    EventSystemServiceStatic::DispatchAll(GameConstant::BatchEventName::SwitchSFX);
}

void SoundController::SwitchBGM() {
    PlayerSave().settingData.isBgmOn = !isBGMOn();
    if (isBGMOn()) {
        PlayBGM();
    } else {
        StopBGM();
    }
}

void SoundController::PlayBGM(const AudioClip& clip, bool skipFade) {
    if (skipFade) return ChangeMusic(clip);
    // The clip is captured by value, because the change comes a second later, when the caller's
    // reference may be gone.
    FadeMusic(0).OnComplete(*this, [this, clip] { ChangeMusic(clip); });
}

void SoundController::PauseBGM() {
    if (isBGMOn()) MusicSource->Pause();
}

void SoundController::ResumeBGM() {
    if (isBGMOn()) MusicSource->Resume();
}

void SoundController::StopBGM() {
    MusicSource->Stop();
}

void SoundController::PlayBGM() {
    MusicSource->Play();
}

void SoundController::PlayMusic(const AudioClip& clip) {
    MusicSource->clip = clip;
    PlayBGM();
}

void SoundController::UnMute() {
    PlayBGM();
}

// The music pauses for 1.5 seconds and then rises from silence for 1 more, so it is back at its
// full level 2.5 seconds after the effect.
void SoundController::MakeWayForEffect() {
    const auto fadeBackIn = [this] {
        MusicSource->volume = 0;
        // Checks the switch again, so music turned off during the pause stays off.
        ResumeBGM();
        FadeMusic(maximuBGMVolume);
    };
    PauseBGM();
    MusicSource->AfterRealTime(kMusicPauseSeconds, Owned(*this, fadeBackIn));
}

Tween SoundController::FadeMusic(float volume) {
    AudioSource& music = *MusicSource;
    // Starts from the present volume, so a fade begun in the middle of another makes no jump. The
    // tween is returned for the caller to add what follows.
    return TweenValue(music, music.volume, volume, kMusicFadeSeconds, [&music](float value) { music.volume = value; });
}

void SoundController::ChangeMusic(const AudioClip& clip) {
    // A fade-out has left the volume at 0. It is restored even with music off, so that switching
    // it on later is heard.
    MusicSource->volume = maximuBGMVolume;
    MusicSource->clip = clip;
    if (isBGMOn()) PlayBGM();
}

}  // namespace frellow
