/*
 * Drives the settings pages as a player would, by pressing buttons and tapping sliders, then
 * checks the table, the audio switches and the stored preferences. Open and Go wait after the
 * press until the page has sprung open, so that the next press meets a page at rest. The tests of
 * choices change something, leave by Close or Save, and look at what stayed.
 */
#include "engine/files/prefs.h"
#include "engine/graphics/screen.h"
#include "foundation/audio/sound_controller.h"
#include "solitaire/settings/settings_manager.h"
#include "solitaire/settings/stats_manager.h"
#include "tests/solitaire/support/table_test.h"
#include "ui/kit/kit.h"

namespace frellow::Solitaire {
namespace {

class SettingsPagesTest : public TableTest {
protected:
    static SettingsManager& Settings() { return *SettingsManager::Instance(); }
    static SoundController& Audio() { return *SoundController::Instance(); }
    // Only a scale of exactly 1 counts as shown, so a timer that is still changing size counts as
    // hidden.
    static bool IsTimerShown() { return Settings().timerAnimator->GetNode().Scale().x == 1; }

    void Open(std::string_view page) {
        Settings().OpenPages();
        WaitForOpening();
        Go(page);
    }

    /// Each page springs open, as a popup does.
    void Go(std::string_view button) {
        Press(button);
        WaitForOpening();
    }

    // Taps at a share of the slider's width, 0 for its left end and 1 for its right.
    void Slide(const Slider& slider, float share) {
        const Rect rect = Screen::RectOf(slider.GetNode());
        Tap(Vec2(Lerp(rect.min.x, rect.max.x, share), rect.Center().y));
    }
};

TEST_F(SettingsPagesTest, LieAboveThePopupsAndCloseOneByOne) {
    Deal();
    Node& popup = Kit::CreateCanvas("Popup", CanvasOrder::kPopups);
    Kit::AddBackdrop(popup);
    Kit::AddButton(popup, "Beneath", {});
    int closings = 0;
    Settings().OpenPages([&closings] { ++closings; });
    WaitForOpening();

    Go("Statistics");
    Go("Close");
    EXPECT_TRUE(CanPress("Audio"));
    EXPECT_FALSE(CanPress("Beneath"));
    Go("Close");
    EXPECT_TRUE(CanPress("Beneath"));
    // The callback belongs to the pages as a whole: turning back from Statistics to the main page
    // does not call it, but closing the main page does.
    EXPECT_EQ(closings, 1);
}

TEST_F(SettingsPagesTest, EachPageSpringsOpenAsItIsTurnedTo) {
    Deal();
    const auto springs = [this](const Node& page) {
        Frames();
        EXPECT_LT(page.Scale().x, 0.5f);
        WaitForOpening();
        EXPECT_FLOAT_EQ(page.Scale().x, 1);
    };
    Settings().OpenPages();
    springs(*Settings().mainSettingsPage);
    Press("Audio");
    springs(*Settings().audioPage);
}

TEST_F(SettingsPagesTest, GameplayChoicesShowAtOnceButLastOnlyWhenSaved) {
    Deal();
    Run(2);
    EXPECT_TRUE(IsTimerShown());
    EXPECT_TRUE(Shows("00:03"));

    // The pass that closes without saving comes first, since it must leave the stored values at 1
    // for the second pass to start from.
    for (const bool saves : {false, true}) {
        Open("Gameplay");
        Go("AutoCompleteTrigger");
        Go("AutoCompleteTrigger0");
        Slide(*Settings().sldTimerLabel, 0.1f);
        // The timer follows the slider with a delay: it is still shown after 0.4 and gone after
        // 1.0 in all.
        Run(0.4);
        EXPECT_TRUE(IsTimerShown());
        Run(0.6);
        EXPECT_FALSE(IsTimerShown());

        Go(saves ? "Save" : "Close");
        Run(0.6);
        EXPECT_EQ(IsTimerShown(), !saves);
        EXPECT_EQ(Prefs::GetInt("TimerVisibility", 1), !saves);
        EXPECT_EQ(Prefs::GetInt("AutoCompleteTrigger", 1), !saves);
    }

    Relaunch();
    Deal();
    EXPECT_FALSE(IsTimerShown());
    EXPECT_EQ(Settings().dpnAutoCompleteTrigger->Value(), SettingsManager::AUTO_COMPLETE_SINGLE_TAP);
}

TEST_F(SettingsPagesTest, TheAudioPageChangesThePlayersSwitchesWhenSaved) {
    Deal();
    Open("Audio");
    Go("Music");
    EXPECT_EQ(Settings().sldMusicVol.percent->Text(), "0%");
    Go("Close");
    EXPECT_TRUE(Audio().isBGMOn());

    Go("Audio");
    EXPECT_TRUE(Settings().musicToggle->IsOn());
    // The sliders work the switches: a tap at 0.3 of the master slider turns both off, and one at
    // 0.7 of the effects slider later turns on the effects alone.
    Slide(*Settings().sldMasterVol.slider, 0.3f);
    Go("Save");
    EXPECT_FALSE(Audio().isBGMOn() || Audio().isSFXOn());

    Go("Audio");
    Slide(*Settings().sldSfxVol.slider, 0.7f);
    Go("Save");
    EXPECT_TRUE(Audio().isSFXOn());
    EXPECT_FALSE(Audio().isBGMOn());

    Audio().SwitchSFX();
    EXPECT_FALSE(Settings().soundToggle->IsOn());
}

TEST_F(SettingsPagesTest, TheStatisticsPageShowsTheRecordsAndResetsThem) {
    PlayRecords records{.m_totalMoves = 300};
    records.AddLoss();
    records.AddWin(100, 640, 70);
    records.AddWin(3725, 500, 91);
    Deal();
    const auto values = [] {
        std::string text;
        for (const Statistic* row : Settings().statsPage->GetAllInChildren<Statistic>()) {
            text += row->statValue->Text() + " ";
        }
        return text;
    };

    Open("Statistics");
    // The average time is (100 + 3725) / 2 = 1912 seconds without the half, or 31:52, and 70 and
    // 91 moves average 80. The 300 stays as it was set, because neither AddWin nor AddLoss adds to
    // the total moves.
    EXPECT_EQ(values(), "2 1 66.67% 2 0 640 01:40 01:02:05 31:52 70 91 80 300 ");
    Go("ResetStatistics");
    EXPECT_EQ(values(), "0 0 0.00% 0 0 0 N/A N/A N/A 999 N/A N/A 0 ");
}

}  // namespace
}  // namespace frellow::Solitaire
