/*
 * Plays clips as voices, each with its own countdown and, when there is a mixer, a channel. Begin
 * adds a voice, OnLateFrame counts it down, and End releases its channel and drops it. Volume and
 * silence reach the mixer through UpdateChannels, which runs after each change and on every late
 * frame while playing.
 */
#include "engine/audio/audio_source.h"

#include <fstream>
#include <limits>

#include "engine/application.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/files/resources.h"
#include "engine/scene/node.h"

namespace frellow {
namespace {

constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4;

struct PlayedSignal {
    Signal<const AudioClip&> signal;
};

/// The start of a WAV file as the baker writes it.
struct WavHeader {
    // The sizes place the fields at their offsets: the rate at byte 28, the data length at byte
    // 40, 44 bytes in all.
    char beforeRate[28];
    Uint32 bytesPerSecond;
    char beforeLength[8];
    Uint32 dataBytes;
};

std::string ResourceOf(std::string_view clipName) {
    return fmt::format("sound/{}.wav", clipName);
}

}  // namespace

AudioClip AudioClip::Named(std::string_view name) {
    WavHeader header{};
    std::ifstream file(Resources::PathOf(ResourceOf(name)), std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) || header.bytesPerSecond == 0) {
        Log::Error("There is no sound \"{}\".", name);
        return {};
    }
    AudioClip clip;
    clip.name_ = name;
    // Both numbers are little-endian in the file. For example, 88200 bytes at 44100 a second give
    // 2 seconds.
    clip.seconds_ = static_cast<float>(SDL_SwapLE32(header.dataBytes)) / SDL_SwapLE32(header.bytesPerSecond);
    return clip;
}

Signal<const AudioClip&>& AudioSource::Played() {
    return RunLocal<PlayedSignal>().signal;
}

void AudioSource::Play() {
    // One-shots play on; only the previous main sound gives way, even if Begin then refuses the
    // new one.
    End([](const Voice& voice) { return !voice.isOneShot; });
    paused_ = false;
    Begin(clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    Begin(oneShot, volumeScale, true);
}

void AudioSource::Pause() {
    // With no voices there is nothing to hold, so the source stays unpaused.
    paused_ = !voices_.empty();
    UpdateChannels();
}

void AudioSource::Resume() {
    paused_ = false;
    UpdateChannels();
}

void AudioSource::Stop() {
    End([](const Voice&) { return true; });
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    return !paused_ && !voices_.empty();
}

void AudioSource::OnLateFrame() {
    if (!IsPlaying()) return;
    for (Voice& voice : voices_) voice.secondsLeft -= Time::RealDelta();
    End([](const Voice& voice) { return voice.secondsLeft <= 0; });
    UpdateChannels();
}

void AudioSource::Begin(const AudioClip& sound, float volumeScale, bool isOneShot) {
    if (!sound || !IsEnabled() || IsDoomed() || !GetNode().IsActiveInTree()) return;
    const bool loops = loop && !isOneShot;
    const float speed = std::clamp(pitch, kLowestPitch, kHighestPitch);
    // A 3-second clip at pitch 2 lasts 1.5 seconds. A looping voice gets infinity, which no
    // countdown lowers, so it stays until it is ended explicitly.
    Voice voice{loops ? std::numeric_limits<float>::infinity() : sound.Length() / speed, volumeScale, isOneShot};
    // Without a mixer the voice is still kept and timed, so IsPlaying and Played behave alike.
    if (Mixer* mixer = Mixer::Current()) {
        voice.channel = mixer->Play(ResourceOf(sound.Name()), VolumeOf(voice), speed, loops);
    }
    voices_.push_back(voice);
    UpdateChannels();
    Played().Emit(sound);
}

void AudioSource::UpdateChannels() const {
    Mixer* mixer = Mixer::Current();
    if (!mixer) return;
    const bool isSilent = paused_ || (Application::IsPaused() && !RunsWhilePaused());
    for (const Voice& voice : voices_) {
        if (voice.channel) mixer->Adjust(*voice.channel, VolumeOf(voice), isSilent);
    }
}

void AudioSource::End(bool (*isOver)(const Voice&)) {
    Mixer* mixer = Mixer::Current();
    for (const Voice& voice : voices_) {
        // The second argument is true for a voice cut off early and false for one that ran out.
        if (mixer && voice.channel && isOver(voice)) mixer->Release(*voice.channel, voice.secondsLeft > 0);
    }
    std::erase_if(voices_, isOver);
}

}  // namespace frellow
