/*
 * Lays out the settings panel: three switch rows, the language picker and a group of buttons for
 * the card table. Each of those buttons either covers the popup while other pages are open, or
 * hides it and hands over to the game.
 */
#include "flow/home/popup_settings.h"
#include "flow/host.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/settings/settings_manager.h"
#include "ui/kit/kit.h"
#include "ui/locale/language_dropdown.h"

namespace frellow {

void PopupSettings::Build() {
    Node& body = BuildPanel("settings").body;
    body.Get<StackLayout>()->spacing = 20;
    audioSliderButton = Kit::AddSwitchRow(body, "Sound", "icons/sound", "sound");
    musicSliderButton = Kit::AddSwitchRow(body, "Music", "icons/music", "music");
    vibraSliderButton = Kit::AddSwitchRow(body, "Vibration", "icons/vibration", "vibration");
    body.Spawn<LanguageDropdownController>("Language picker");

    // Far enough apart that the tap areas of the buttons, which are higher than they are, do not meet.
    tableButtons_ = Kit::AddColumn(body, "Table", Metrics::kLeastTapArea - Metrics::kTapSize);
    // Gives back the click signal of the new button, so that each call can connect its own action.
    const auto addButton = [this](std::string name, Phrase text, std::string_view icon, Kit::Gloss gloss) -> Signal<>& {
        const Kit::ButtonLook look{.gloss = gloss, .icon = icon, .size = {Metrics::kContentWidth, Metrics::kTapSize}};
        return Kit::AddButton(*tableButtons_, std::move(name), std::move(text), look).clicked;
    };
    addButton("TableSettings", "options_and_statistics", "icons/statistics_white", Kit::Gloss::Gold)
        .Connect(*this, [this] {
            // Covered and not hidden, so that the popup is still there to take the callback. The
            // switches are then read again from the save, in case a setting changed meanwhile.
            SetCovered(true);
            Solitaire::SettingsManager::Instance()->OpenPages(Owned(*this, [this] {
                SetCovered(false);
                ShowSwitches();
            }));
        });
    addButton("HowToPlay", "how_to_play", "icons/help_white", Kit::Gloss::Gold).Connect(*this, [this] {
        Hide();
        // Relies on a game manager being there. Show switches this group of buttons off when the
        // home screen opens the popup.
        Solitaire::GameManager::Instance()->ShowHowToPlay(true);
    });
    addButton("Home", "home", "icons/home_white", Kit::Gloss::Green).Connect(*this, &PopupSettings::OnHomeBtnClick);
    Use<FlowHost>().AddTestControls(FlowHost::Place::Settings, body);
}

void PopupSettings::SetCovered(bool isCovered) {
    // Switches the children and leaves the popup's own node active. The group of table buttons
    // lies deeper, inside the body, so its own state survives covering and uncovering.
    for (Node* child : GetNode().Children()) child->SetActive(!isCovered);
}

}  // namespace frellow
