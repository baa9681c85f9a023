/*
 * Lays out the restart question inside a content node that Show can move as a whole, with a slot
 * for a native ad below the panel.
 */
#include "flow/fail/popup_warning_exit.h"
#include "flow/lives/stamina_ui.h"
#include "ui/kit/kit.h"

namespace frellow {

void PopupWarningExit::Build() {
    constexpr Vec2 kAdSize{360};
    constexpr Vec2 kLiftForAd{0, 140};

    Node& body = BuildPanel("restart_level").body;
    scaleContent = GetNode().AddChild("Content").SetOffset(kWithoutAd + kLiftForAd);
    // The offsets add up: the content at 280 + 140 and the body at -280 put the panel at 140, and
    // at 0 once Show drops the lift.
    body.SetParent(scaleContent, Node::Keep::Local).SetOffset(-kWithoutAd);
    Kit::AddHeroIcon(body, "icons/restart", 200);
    body.Spawn<StaminaUi>("Lives counter", false);
    Kit::AddParagraph(body, "Text", "restart_level_description");
    AddChoices(body, "keep_life", "lose_life");
    loseButton->clicked.Connect(*this, &PopupWarningExit::LoseLife);

    Node& adSlot = body.AddChild("Native ad").SetPivot(Anchor::kTop).Place({0, -24}, kAdSize, Anchor::kBottom);
    adSlot.Add<LayoutElement>().ignoreLayout = true;
    immersivePlaceHolder = adSlot.Add<ImmersiveAdPlaceHolder>();
}

}  // namespace frellow
