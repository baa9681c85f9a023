/*
 * Opens the sound device and plays sounds on it, either decoded whole into memory or, for one loop
 * at normal pitch, streamed from its file. Play picks the way and hands back a channel number,
 * which the caller passes to Adjust and finally to Release. Decoded sounds stay cached by resource
 * and pitch until the mixer is destroyed. held_ marks the channels that callers still own, even if
 * their sound has ended.
 */
#include "engine/audio/mixer.h"

#include <cmath>
#include <span>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/files/resources.h"

namespace frellow {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;

struct CurrentMixer {
    Ref<Mixer> mixer;
};

/// Shuts the terminal's error stream while it lives. ALSA fills it with complaints when it finds no sound card.
class Hush {
public:
    // terminal_ is filled by its initializer before this body runs, so it keeps the real stream.
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~Hush() {
        dup2(terminal_, STDERR_FILENO);
        close(terminal_);
    }

private:
    int terminal_ = dup(STDERR_FILENO);
};

// The clamp matters: a negative number would make Mix_Volume only report the volume. 0.5 gives 64
// of 128.
int Level(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

std::vector<Sint16> Resampled(const Mix_Chunk& chunk, double speed) {
    const std::span source(reinterpret_cast<const Sint16*>(chunk.abuf), chunk.alen / sizeof(Sint16));
    std::vector<Sint16> samples;
    // Each output frame blends two neighbours, so the walk ends when there is no next frame. At
    // speed 1.5, four frames give two: frame 0, then an even mix of frames 1 and 2.
    for (double frame = 0; (frame + 2) * kSpeakers <= static_cast<double>(source.size()); frame += speed) {
        const std::size_t first = static_cast<std::size_t>(frame) * kSpeakers;
        for (std::size_t i = first; i < first + kSpeakers; ++i) {
            samples.push_back(static_cast<Sint16>(std::lerp(source[i], source[i + kSpeakers], std::fmod(frame, 1))));
        }
    }
    return samples;
}

}  // namespace

Mixer* Mixer::Current() {
    return RunLocal<CurrentMixer>().mixer;
}

Mixer::Mixer() {
    const Hush hush;
    audio_.emplace(SDL_INIT_AUDIO, "No audio device");
    // The final 0 allows no change of format, so decoded chunks are the 16-bit stereo that
    // Resampled assumes.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) != 0) {
        Sdl::Fail("No audio device");
    }
    Mix_AllocateChannels(kChannels);
    RunLocal<CurrentMixer>().mixer = this;
}

Mixer::~Mixer() {
    // Playback stops before its samples are freed, and all handles are emptied while the device is
    // still open.
    Mix_HaltChannel(-1);
    stream_.reset();
    sounds_.clear();
    Mix_CloseAudio();
}

std::optional<int> Mixer::Play(const std::string& resource, float volume, float pitch, bool loops) {
    if (loops && pitch == 1 && Stream(resource, volume)) return kStream;
    Mix_Chunk* chunk = Load(resource, pitch);
    for (int channel = 0; chunk && channel < kChannels; ++channel) {
        // A released sound may still be ringing out, and a held channel may be silent; neither is
        // free.
        if (held_[channel] || Mix_Playing(channel)) continue;
        held_[channel] = true;
        Mix_Volume(channel, Level(volume));
        Mix_PlayChannel(channel, chunk, loops ? -1 : 0);
        return channel;
    }
    return std::nullopt;
}

void Mixer::Adjust(int channel, float volume, bool paused) {
    if (channel == kStream) {
        Mix_VolumeMusic(Level(volume));
        if (paused != (Mix_PausedMusic() != 0)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        Mix_Volume(channel, Level(volume));
        if (paused != (Mix_Paused(channel) != 0)) paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void Mixer::Release(int channel, bool cuts) {
    // The stream has no slot in held_, and freeing its music always cuts it.
    if (channel == kStream) return stream_.reset();
    held_[channel] = false;
    if (cuts) Mix_HaltChannel(channel);
}

bool Mixer::Stream(const std::string& resource, float volume) {
    if (stream_) return false;
    stream_.reset(Mix_LoadMUS(Resources::PathOf(resource).c_str()));
    Mix_VolumeMusic(Level(volume));
    if (stream_ && Mix_PlayMusic(stream_.get(), -1) != 0) stream_.reset();
    return stream_ != nullptr;
}

Mix_Chunk* Mixer::Load(const std::string& resource, float pitch) {
    const auto [entry, isNew] = sounds_.try_emplace({resource, pitch});
    auto& [samples, chunk] = entry->second;
    // A failed load stays cached as null, so its error is logged once per pitch.
    if (!isNew) return chunk.get();

    chunk.reset(Mix_LoadWAV(Resources::PathOf(resource).c_str()));
    if (!chunk) Log::Error("Cannot play the asset {}: {}", resource, SDL_GetError());
    if (chunk && pitch != 1) {
        samples = Resampled(*chunk, pitch);
        // The chunk borrows this buffer without copying, so samples must live beside it in the map
        // entry.
        chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), samples.size() * sizeof(Sint16)));
    }
    return chunk.get();
}

}  // namespace frellow
