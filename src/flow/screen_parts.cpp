/*
 * Builds pieces of interface under a node that the caller supplies, so that screens share the same
 * layout.
 */
#include "flow/screen_parts.h"

#include "ui/kit/kit.h"

namespace frellow {

void AddTitleScreen(Node& parent) {
    Kit::AddBackground(parent, "backgrounds/splash");
    Node& emblem = parent.AddChild("Emblem").SetOffset({0, 430});
    Kit::AddSunRays(emblem, 1700);
    emblem.Spawn<Image>("Logo", "home/logo");
    const TextStyle name = Styles::Outlined(176, Palette::kGoldRim, Palette::kGold);
    Kit::AddLabel(parent, "Name", Phrase::Fixed("Frellow"), name).GetNode().SetOffset({0, 110});
    // The offsets 430, 110 and -44 stack emblem, name and kind from top to bottom.
    Kit::AddLabel(parent, "Kind", Phrase::Fixed("SOLITAIRE"), Styles::Outlined(92)).GetNode().SetOffset({0, -44});
}

Button& AddSettingsButton(Node& column) {
    Button& button = Kit::AddIconButton(column, "Settings", "icons/settings", {}, Metrics::kTapSize);
    // Negative offsets bring the button inwards from the top right corner.
    button.GetNode().Place({-80, -76}, Vec2(Metrics::kTapSize), Anchor::kTopRight).Add<KeepClear>();
    return button;
}

}  // namespace frellow
