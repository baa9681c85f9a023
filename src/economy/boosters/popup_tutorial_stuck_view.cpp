/*
 * Builds the panel with both variants at once, and Show later decides which is visible. The close
 * button leads straight to Hide and the other button to UseBooster.
 */
#include "economy/boosters/popup_tutorial_stuck.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupTutorialStuck::Build() {
    Kit::AddBackdrop(GetNode());
    const Kit::Frame panel = Kit::AddPanel(GetNode(), "stuck_title");
    panel.close.clicked.Connect(*this, &PopupTutorialStuck::Hide);

    // Each variant is a column of its own, so switching one node hides its picture and text
    // together.
    const auto addVariant = [&panel](std::string name, std::string_view icon, Phrase text) -> Node& {
        Node& variant = Kit::AddColumn(panel.body, std::move(name));
        Kit::AddHeroIcon(variant, icon);
        Kit::AddParagraph(variant, "Text", std::move(text));
        return variant;
    };
    hintObjects_ = {addVariant("HintVariant", "icons/hint", "stuck_try_hint")};
    shuffleObjects_ = {addVariant("ShuffleVariant", "icons/shuffle", "stuck_try_shuffle")};

    Kit::AddButton(panel.body, "TryBooster", "try_for_free").clicked.Connect(*this, &PopupTutorialStuck::UseBooster);
}

}  // namespace frellow
