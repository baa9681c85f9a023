/*
 * Plays sounds through the controller of the fixture's scene and checks sources, volumes and how
 * often each clip started. Time moves only when a test runs frames, so the waits place each check
 * just before or just after a change.
 */
#include "foundation/audio/sound_controller.h"
#include "foundation/core/event_bus.h"
#include "tests/foundation/support/foundation_test.h"

namespace frellow {
namespace {

class SoundTest : public FoundationTest {
protected:
    static SoundController& Sound() { return *SoundController::Instance(); }
};

TEST_F(SoundTest, EveryIdHasASound) {
    for (const SoundData& row : Sound().soundDatas) EXPECT_TRUE(row.sound) << NameOf(row.name);
}

TEST_F(SoundTest, TheSwitchesAreIndependentAndKept) {
    int announcements = 0;
    EventSystemServiceStatic::AddListener(owner, "SwitchSFX", [&] { ++announcements; });
    Sound().SwitchSFX();
    Sound().Play(SoundEnum::WIN);
    EXPECT_EQ(TimesPlayed("win"), 0);
    EXPECT_TRUE(Sound().MusicSource->IsPlaying());

    Sound().SwitchBGM();
    EXPECT_FALSE(Sound().MusicSource->IsPlaying());
    // The listener hears the effects switch once. The music switch adds nothing to the count.
    EXPECT_EQ(announcements, 1);

    Relaunch();
    // The count spans both runs, so the single start belongs to the first.
    EXPECT_EQ(TimesPlayed("music"), 1) << "not a note of it in the second run";
    Sound().SwitchBGM();
    EXPECT_TRUE(Sound().MusicSource->IsPlaying());
    EXPECT_FALSE(Sound().isSFXOn());
}

TEST_F(SoundTest, QuickClicksSoundAsOne) {
    // The clicks fall at 0, 0.05 and 0.15 seconds. The second comes too soon after the first and
    // is dropped, the third sounds, which makes 2.
    for (const double wait : {0.05, 0.1, 0.0}) {
        Sound().PlayButtonSound();
        Run(wait);
    }
    EXPECT_EQ(TimesPlayed("button_click"), 2);
}

TEST_F(SoundTest, ASecondEffectTakesTheBackUpSourceAtItsOwnVolume) {
    Sound().soundDatas.push_back({SoundEnum::LOSE, AudioClip::Named("lose"), 0.5f});
    // Initialised again so that the row just added can be played.
    Sound().Initialize();
    Sound().Play(SoundEnum::NONE);
    Sound().Play(SoundEnum::WIN);
    Sound().Play(SoundEnum::LOSE);
    EXPECT_TRUE(Sound().EffectsSource->IsPlaying() && Sound().BackUpEffectSource->IsPlaying());
    EXPECT_EQ(Sound().EffectsSource->volume, 1);
    EXPECT_EQ(Sound().BackUpEffectSource->volume, 0.5f);
}

TEST_F(SoundTest, MusicMakesWayForAnEffectAndFadesBetweenClips) {
    const AudioSource& music = *Sound().MusicSource;
    Sound().Play(SoundEnum::WIN, true);
    // The music is still silent at 1.4 seconds, back but faint at 1.6, and at its full 0.25 by
    // 2.6.
    Run(1.4);
    EXPECT_FALSE(music.IsPlaying());
    Run(0.2);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_LT(music.volume, 0.1f);
    Run(1);
    EXPECT_EQ(music.volume, 0.25f);

    Sound().PlayBGM(AudioClip::Named("lose"), false);
    Run(0.9);
    EXPECT_EQ(music.clip.Name(), "music");
    EXPECT_LT(music.volume, 0.1f);
    Run(0.2);
    EXPECT_EQ(TimesPlayed("lose"), 1);
    EXPECT_EQ(music.volume, 0.25f);
}

}  // namespace
}  // namespace frellow
