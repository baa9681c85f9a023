/*
 * Plays clips first with no sound device, where a source must keep track of its own time, and then
 * with a mixer on SDL's dummy driver, where SDL_mixer's own state is read back to see that volume,
 * background pauses and destruction reach it.
 */
#include "engine/audio/audio_source.h"

#include <cstdlib>

#include "engine/audio/mixer.h"
#include "tests/engine/support/engine_test.h"

namespace frellow {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    static AudioSource& NewSource(std::string_view clip) {
        AudioSource& source = Node::Create("Speaker").Add<AudioSource>();
        source.clip = AudioClip::Named(clip);
        return source;
    }
};

TEST_F(AudioSourceTest, KeepsTimeWithoutADevice) {
    AudioSource& source = NewSource("win");
    const float length = source.clip.Length();
    source.Play();
    Run(length / 2);
    source.Pause();
    Run(length);
    source.Resume();
    // The pause does not count: half the length before it and this half less 0.1 s leave the clip
    // just short of its end.
    Run(length / 2 - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.pitch = 2;
    source.PlayOneShot(source.clip);
    // Pitch 2 halves the time that the shot takes, and the loop flag does not repeat it.
    Run(length / 2 + 0.1);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    Run(length * 2);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(AudioClip::Named("nothing"));
}

TEST_F(AudioSourceTest, TheDeviceFollowsItsSources) {
    // Has to be set before the mixer is made, as SDL reads it on opening the device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Mixer mixer;
    AudioSource& source = NewSource("music");
    source.loop = true;
    source.Play();
    source.pitch = 0.5f;
    source.PlayOneShot(source.clip);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 1);

    source.volume = 0.25f;
    Frames();
    // A volume of -1 only asks for the current one.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    engine->SetInBackground(true);
    EXPECT_EQ(Mix_Paused(-1) + Mix_PausedMusic(), 2);
    engine->SetInBackground(false);
    EXPECT_EQ(Mix_Paused(-1) + Mix_PausedMusic(), 0);

    source.GetNode().Destroy();
    Frames();
    EXPECT_EQ(Mix_Playing(-1) + Mix_PlayingMusic(), 0);
}

}  // namespace
}  // namespace frellow
