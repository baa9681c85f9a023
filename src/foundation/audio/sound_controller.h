#pragma once

#include <limits>
#include <map>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"
#include "foundation/core/singleton.h"

namespace frellow {

FRELLOW_ENUM(SoundEnum, NONE, WIN, LOSE, BUTTON_CLICK, DOOR_OPEN, START_LEVEL, HAND_DRAG, HAND_RELEASE, BOMB, WIN_1,
             WIN_2, WIN_3, ENEMY_HURT, MOVING_PIN, ELECTRIC, PIN_BLOCKED, DRONE_MOVING, DRONE_DESTROY, COLLECT_EGG,
             SCREW, UNSCREW, HIT_1, HIT_2, HIT_3, CLAIM_COIN);

/// One row of the sound table.
struct SoundData {
    static constexpr float kFullVolume = -1;

    SoundEnum name = SoundEnum::NONE;
    AudioClip sound;
    float volume = kFullVolume;
};

/// Plays the effects and the music, as the switches in the player's save allow.
class SoundController final : public Singleton<SoundController> {
public:
    /// Takes up the sound table, before which no id plays, and starts or stops the music as the player has it.
    void Initialize();

    /// With `pauseBGM` the music makes way for the effect, and then fades back in.
    void Play(SoundEnum id, bool pauseBGM = false);
    void Play(const AudioClip& clip, bool pauseBGM = false, float volume = 1, float pitch = 1);

    /// Clicks that follow too closely on one another sound as one.
    void PlayButtonSound();

    bool isSFXOn() const;
    bool isBGMOn() const;

    /// Raises "SwitchSFX". Neither switch writes the save.
    void SwitchSFX();
    void SwitchBGM();

    /// Fades the music out and changes to `clip`, which plays when music is on.
    void PlayBGM(const AudioClip& clip, bool skipFade);
    void PauseBGM();
    void ResumeBGM();
    void StopBGM();

    /// These three play whatever the switch says.
    void PlayBGM();
    void PlayMusic(const AudioClip& clip);
    void UnMute();

    Ref<AudioSource> EffectsSource;

    /// Takes an effect while the first source is busy.
    Ref<AudioSource> BackUpEffectSource;
    Ref<AudioSource> MusicSource;
    float maximuBGMVolume = 0.25f;
    std::vector<SoundData> soundDatas;

protected:
    void Build() override;

private:
    void MakeWayForEffect();
    Tween FadeMusic(float volume);
    void ChangeMusic(const AudioClip& clip);

    std::map<SoundEnum, SoundData> dictSound_;
    double lastPlayButtonSound_ = -std::numeric_limits<double>::infinity();
};

}  // namespace frellow
