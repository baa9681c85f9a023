#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SDL_mixer.h>

#include "engine/core/object.h"
#include "engine/graphics/sdl.h"

namespace frellow {

/// The audio device. Only a window opens it; the audio sources hold its channels.
class Mixer final : public Object {
public:
    /// Null in a silent run.
    static Mixer* Current();

    /// Throws when there is no device.
    Mixer();
    ~Mixer() override;

    /// The channel on which the sound plays, which is the caller's until Release. Nothing when all are taken.
    std::optional<int> Play(const std::string& resource, float volume, float pitch, bool loops);
    void Adjust(int channel, float volume, bool paused);

    /// With `cuts` the sound stops now; otherwise the device plays what it has left of it.
    void Release(int channel, bool cuts);

private:
    static constexpr int kChannels = 32;

    /// One more channel, which reads its file as it plays. A loop takes it, so the music is never in memory.
    static constexpr int kStream = kChannels;

    /// One file at one pitch, in the device's format.
    struct Sound {
        std::vector<Sint16> samples;
        Sdl::Handle<Mix_Chunk, Mix_FreeChunk> chunk;
    };

    /// Null when the file cannot be played.
    Mix_Chunk* Load(const std::string& resource, float pitch);

    /// False when the stream is taken, or cannot play the file.
    bool Stream(const std::string& resource, float volume);

    std::optional<Sdl::Subsystem> audio_;
    Sdl::Handle<Mix_Music, Mix_FreeMusic> stream_;
    std::map<std::pair<std::string, float>, Sound> sounds_;
    std::array<bool, kChannels> held_{};
};

}  // namespace frellow
