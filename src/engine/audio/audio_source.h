#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace frellow {

/// A sound baked from assets/sound. Cheap to copy; an empty one plays nothing.
class AudioClip {
public:
    AudioClip() = default;

    /// An unknown name logs an error and gives an empty clip.
    static AudioClip Named(std::string_view name);

    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const AudioClip&) const = default;
    const std::string& Name() const { return name_; }
    float Length() const { return seconds_; }

private:
    std::string name_;
    float seconds_ = 0;
};

/// Plays its clip, and any number of one-shots beside it. It keeps time by itself, so it behaves the same without an
/// audio device. It falls silent when it stops running and while the application is paused.
class AudioSource final : public Component {
public:
    /// Raised whenever any source starts a clip.
    static Signal<const AudioClip&>& Played();

    void Play();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    void Pause();
    void Resume();
    void Stop();
    bool IsPlaying() const;

    AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;

    /// The speed of the sounds started from now on; 2 is an octave up.
    float pitch = 1;

private:
    /// One sound under way.
    struct Voice {
        float secondsLeft = 0;
        float volumeScale = 1;
        bool isOneShot = false;

        /// The mixer's channel, when it can be heard.
        std::optional<int> channel;
    };

    void OnLateFrame() override;
    void OnPause(bool) override { UpdateChannels(); }
    void OnDisable() override { Stop(); }
    void Begin(const AudioClip& sound, float volumeScale, bool isOneShot);
    void UpdateChannels() const;
    float VolumeOf(const Voice& voice) const { return mute ? 0 : volume * voice.volumeScale; }

    /// Stops and forgets the voices that `isOver` picks.
    void End(bool (*isOver)(const Voice&));

    std::vector<Voice> voices_;
    bool paused_ = false;
};

}  // namespace frellow
