#pragma once

#include <string>
#include <string_view>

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
};

}  // namespace frellow
