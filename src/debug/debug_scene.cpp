#include "debug/debug_scene.h"

#include "debug/cheats/cheat_button.h"
#include "debug/cheats/popup_cheat.h"
#include "debug/options/debug_options.h"
#include "flow/home/popup_settings.h"
#include "foundation/config/game_config_controller.h"
#include "solitaire/game/game_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/top_canvas.h"

namespace frellow {
namespace {

/// It lies behind the screen's own controls, and so takes no tap from them.
Button& AddHiddenButton(Node& parent, std::string name, Vec2 offset, Vec2 anchor) {
    Node& node = parent.AddChild(std::move(name)).Place(offset, Vec2(Metrics::kTapSize), anchor).SetSiblingIndex(0);
    Button& button = node.Add<Button>();
    button.showsPress = false;
    button.leastTapSize = Vec2(Metrics::kLeastTapArea);
    return button;
}

void AddDebugButton(Node& parent, Vec2 offset, Vec2 anchor) {
    AddHiddenButton(parent, "Debug", offset, anchor).GetNode().Add<CheatButton>();
}

void AddNearWinButton(Node& parent, Vec2 offset, Vec2 anchor) {
    AddHiddenButton(parent, "NearWin", offset, anchor).clicked.Connect(parent, [] {
        Solitaire::GameManager::Instance()->OnCheatBtnClick();
    });
}

void AddCheatsButton(Node& body) {
    const Kit::ButtonLook look{.gloss = Kit::Gloss::Grey, .size = {Metrics::kContentWidth, Metrics::kTapSize}};
    Kit::AddButton(body, "Cheats", Phrase::Fixed("Cheats"), look).clicked.Connect(body, [] {
        TopCanvas::Instance()->popupSettings().Hide();
        TopCanvas::Instance()->popupCheat().Show();
    });
}

}  // namespace

void BuildDebug(TopCanvas& popups) {
    popups.Place<PopupCheat>();
    OptionContainer::Register(DebugOptions::Current());
}

void AddTestControls(FlowHost::Place place, Node& parent) {
    // The large card and the level's title.
    constexpr Vec2 kOnPreview{106, -248};
    constexpr Vec2 kOnTitle{340, -248};

    const bool isTestBuild = GameConfigController::isTestAPK();
    switch (place) {
        case FlowHost::Place::Home: AddDebugButton(parent, {Metrics::kTapSize / 2, 0}, Anchor::kLeft); break;
        case FlowHost::Place::Level:
            AddDebugButton(parent, kOnPreview, Anchor::kTopLeft);
            if (isTestBuild) AddNearWinButton(parent, kOnTitle, Anchor::kTopLeft);
            break;
        case FlowHost::Place::Settings:
            if (isTestBuild) AddCheatsButton(parent);
            break;
    }
}

}  // namespace frellow
