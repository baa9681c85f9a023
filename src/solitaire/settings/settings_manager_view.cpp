/*
 * Builds the settings pages under one hidden canvas and connects their controls to the handlers of
 * SettingsManager. BuildPages makes the canvas and the main page first, then the three pages, and
 * last the links, which need those pages to exist. Each link is entered in a lookup that
 * OpenNextSettingsPage searches on a click. No page is switched off here: OpenPages does that
 * before it shows the canvas.
 */
#include "engine/ui/canvas.h"
#include "solitaire/settings/settings_manager.h"
#include "solitaire/settings/stats_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/base_popup.h"

namespace frellow::Solitaire {
namespace {

constexpr float kVolumeSliderWidth = 470;

/// Each page springs open when it is turned to, as a popup does when it is shown; like a popup's, its closing is
/// immediate.
class SpringingPage final : public Component {
protected:
    void OnEnable() override {
        // A page may be turned to again while its last spring still runs; ending that one first
        // keeps two tweens from driving the same node.
        opening_.Kill();
        opening_ = SpringOpen(GetNode());
    }

private:
    Tween opening_;
};

/// A panel of the pages, each of which is its body.
Kit::Frame AddSettingsPage(Node& canvas, Phrase title) {
    const Kit::Frame page = Kit::AddPanel(canvas, std::move(title));
    page.body.Add<SpringingPage>();
    return page;
}

/// A row with a title, a percentage and a slider. `onMove` hears whether the slider was left in its upper half: the
/// game has a switch for the music and one for the effects, and nothing in between.
VolumeSlider AddVolume(Node& body, const std::string& name, std::string_view icon, Phrase title,
                       std::function<void(bool)> onMove) {
    Node& block = Kit::AddInset(body, name + "Block", {Metrics::kContentWidth, 236});
    Node& head = Kit::AddSettingRow(block, name + "Row", icon, std::move(title));
    // The row lies inside the block here, so its own image is switched off.
    head.Place({0, -head.Size().y / 2}, head.Size(), Anchor::kTop).Get<Image>()->SetEnabled(false);

    Slider& slider = Kit::AddSlider(block, name + "Volume", 0, SettingsManager::kFullVolume, kVolumeSliderWidth);
    slider.GetNode().Place({-105, 66}, slider.GetNode().Size(), Anchor::kBottom);
    // The handler keeps its own copy of onMove, as the parameter is gone once this function
    // returns. Exactly half counts as on. ShowAudio then moves the slider to an end: left at three
    // quarters it goes to full, left at a quarter it goes to 0.
    slider.changed.Connect(slider, [onMove](float value) { onMove(value >= SettingsManager::kFullVolume / 2); });

    Label& percent = Kit::AddLabel(block, "Percent", {}, Styles::kRowValue);
    percent.GetNode().Place({260, 66}, {180, 70}, Anchor::kBottom);
    return {slider, percent};
}

// Finds the row by name beside the slider, so it needs the same name that AddVolume was given:
// "Music" leads to "MusicRow". The volume must therefore be built first.
Toggle& AddCheckBoxTo(const VolumeSlider& volume, const std::string& name) {
    Toggle& toggle = Kit::AddCheckBox(*volume.slider->GetNode().Parent()->Find(name + "Row"), name);
    Kit::PlaceInRow(toggle.GetNode());
    return toggle;
}

}  // namespace

void SettingsManager::BuildPages() {
    pagesCanvas = GetNode().AddChild("Settings pages").SetActive(false);
    pagesCanvas->Add<Canvas>(CanvasOrder::kPrompts);
    // The table shows dimmed behind the pages, as behind any popup.
    Kit::AddBackdrop(*pagesCanvas);

    const Kit::Frame main = AddSettingsPage(*pagesCanvas, "table_settings");
    mainSettingsPage = main.body;
    main.close.clicked.Connect(*this, &SettingsManager::ClosePages);
    BuildGameplayPage();
    BuildAudioPage();
    BuildStatsPage();

    const auto addLink = [&](std::string name, Phrase title, std::string_view icon, Node& page) -> Button& {
        Node& row = Kit::AddSettingRow(main.body, std::move(name), icon, std::move(title));
        Kit::PlaceInRow(row.AddChild("Arrow").SetSize(Vec2(56)).Add<Image>("ui/arrow_right", Palette::kInk).GetNode());
        Button& button = Kit::MakeButton(row);
        // The capture refers to the button in the tree, not to anything local to addLink, so it
        // stays good after the lambda returns.
        button.clicked.Connect(*this, [this, &button] { OpenNextSettingsPage(button); });
        m_settingsPagesLookup.push_back({button, main.body, page});
        return button;
    };
    addLink("Gameplay", "gameplay", "icons/play", *gameplayPage);
    addLink("Audio", "audio", "icons/sound", *audioPage);
    // This link has two handlers: the one from addLink turns the page, and this one fills the rows
    // with the current records. OpenStatistic also switches the page on, so in either order the
    // statistics page ends up shown and the main page hidden.
    addLink("Statistics", "statistics", "icons/statistics", *statsPage).clicked.Connect(*this, [] {
        StatsManager::Instance()->OpenStatistic();
    });
}

void SettingsManager::BuildGameplayPage() {
    const Kit::Frame page = AddSettingsPage(*pagesCanvas, "gameplay");
    gameplayPage = page.body;

    Node& triggerRow = Kit::AddSettingRow(page.body, "TriggerRow", {}, "auto_complete_trigger");
    // The place of a choice in this list is the code that is saved in Prefs, so reordering the
    // list would change the meaning of choices already saved.
    dpnAutoCompleteTrigger = Kit::AddDropdown(triggerRow, "AutoCompleteTrigger", {"single_tap", "double_tap"}, 360);
    dpnAutoCompleteTrigger->changed.Connect(*this,
                                            [this](int) { OnAutoCompleteTriggerChanged(*dpnAutoCompleteTrigger); });
    Kit::PlaceInRow(dpnAutoCompleteTrigger->GetNode());

    Node& timerRow = Kit::AddSettingRow(page.body, "TimerRow", {}, "show_timer");
    sldTimerLabel = Kit::AddSlider(timerRow, "ShowTimer", 0, 1, 190);
    // Whole numbers from 0 to 1 make the slider a two-way switch, and let OnTimerVisibilityChanged
    // compare its value with 1 exactly.
    sldTimerLabel->wholeNumbers = true;
    sldTimerLabel->changed.Connect(*this, [this](float) { OnTimerVisibilityChanged(*sldTimerLabel); });
    Kit::PlaceInRow(sldTimerLabel->GetNode());

    Kit::AddButton(page.body, "Save", "save").clicked.Connect(*this, [this] { CloseGameplaySettings(true); });
    page.close.clicked.Connect(*this, [this] { CloseGameplaySettings(false); });
}

void SettingsManager::BuildAudioPage() {
    const Kit::Frame page = AddSettingsPage(*pagesCanvas, "audio");
    audioPage = page.body;

    // These capture this rather than the toggles, which are not made until further down. A slider
    // and its check box share one handler, so both are redrawn whichever of them is used.
    // ShowAudio changes the controls alone; the sound itself waits for CloseAudioSettings with
    // save.
    const auto setMusic = [this](bool isOn) { ShowAudio(isOn, soundToggle->IsOn()); };
    const auto setSound = [this](bool isOn) { ShowAudio(musicToggle->IsOn(), isOn); };
    sldMasterVol =
        AddVolume(page.body, "Master", "icons/settings", "all_audio", [this](bool isOn) { ShowAudio(isOn, isOn); });
    sldMusicVol = AddVolume(page.body, "Music", "icons/music", "music", setMusic);
    sldSfxVol = AddVolume(page.body, "Sound", "icons/sound", "sound", setSound);
    musicToggle = AddCheckBoxTo(sldMusicVol, "Music");
    musicToggle->changed.Connect(*this, setMusic);
    soundToggle = AddCheckBoxTo(sldSfxVol, "Sound");
    soundToggle->changed.Connect(*this, setSound);

    Kit::AddButton(page.body, "Save", "save").clicked.Connect(*this, [this] { CloseAudioSettings(true); });
    page.close.clicked.Connect(*this, [this] { CloseAudioSettings(false); });
}

void SettingsManager::BuildStatsPage() {
    const Kit::Frame page = AddSettingsPage(*pagesCanvas, "statistics");
    statsPage = page.body;
    // The rows are only created here; their values come when StatsManager opens the page or resets
    // the records.
    statisticRows = StatisticRows::AddTo(Kit::AddColumn(page.body, "Rows", 12));
    // The reset takes effect at once and refills the rows, so this page has no save button and
    // closing it has nothing to undo.
    Kit::AddButton(page.body, "ResetStatistics", "reset_statistics", {.gloss = Kit::Gloss::Red})
        .clicked.Connect(*this, [] { StatsManager::Instance()->ResetStatistics(); });
    page.close.clicked.Connect(*this, &SettingsManager::CloseStatsSettings);
}

}  // namespace frellow::Solitaire
