/*
 * Works the debug panel through taps, drags and typing, as a tester would. Act and Set are whole
 * errands: they open the panel, bring the option into view, use it and close the panel again.
 * Reveal expects an open panel, and Fill a field that can already be pressed.
 */
#include "tests/scenarios/support/debug_test.h"

#include "debug/overlay/debug_overlay.h"
#include "engine/graphics/screen.h"
#include "foundation/config/game_config_controller.h"

namespace frellow {

void DebugTest::TapDebugButton(int times) {
    while (times-- > 0) Press("Debug");
    Frames(4);
}

void DebugTest::OpenPanel() {
    // Lets errands follow one another when a panel was left open.
    if (IsPanelOpen()) return;
    Run(2.1);
    TapDebugButton(GameConfigController::isTestAPK() ? 3 : 5);
    // Without an Unlock button no code is asked for, and the panel is ready.
    if (!CanPress("Unlock")) return;
    Do("type 5907");
    Press("Unlock");
    Frames(2);
}

void DebugTest::Fill(std::string_view field, std::string_view text) {
    Press(field);
    Do(fmt::format("type {}", text));
    Frames(2);
}

void DebugTest::Reveal(const Option& option) {
    Press(option.category.empty() ? "General" : option.category);
    Frames(2);
    const auto isInView = [&] {
        // An action has to be pressable, while for other options a visible title is enough.
        return CanPress(option.name) || (!std::holds_alternative<Action>(option.member) && Shows(option.Title()));
    };
    const Vec2 low = Screen::Size() * Vec2(0.5f, 0.85f);
    const Vec2 high = Screen::Size() * Vec2(0.5f, 0.55f);
    for (int drags = 0; drags < 10 && !isInView(); ++drags) {
        // Five drags one way and then five back, so the option is found on either side of where
        // the list stood.
        drags < 5 ? Drag(low, high) : Drag(high, low);
        Frames(2);
    }
}

void DebugTest::Reveal(std::string_view name) {
    const std::vector<const Option*> options = OptionContainer::Registered();
    const auto option = std::ranges::find(options, name, &Option::name);
    ASSERT_NE(option, options.end()) << name;
    Reveal(**option);
}

void DebugTest::Act(std::string_view name) {
    OpenPanel();
    Reveal(name);
    Press(name);
    if (IsPanelOpen() && CanPress("Log")) Press("Close");
}

void DebugTest::Set(std::string_view name, int value) {
    OpenPanel();
    Reveal(name);
    Fill(name, std::to_string(value));
    Press("Close");
}

bool DebugTest::IsPanelOpen() {
    return Scenes::Find<DebugOverlay>() != nullptr;
}

void DebugTest::KeepPicture(std::string_view name) {
    if (const char* shots = std::getenv("FRELLOW_SHOTS")) Shot(fmt::format("{}/{}.png", shots, name));
}

}  // namespace frellow
