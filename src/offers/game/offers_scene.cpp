/*
 * Wires the partner offers into the game: the controllers are created as persistent objects, the
 * popups become templates of the canvas, and the home screen's column gets a holder for each
 * partner's button. Most of those buttons only find their popup through TopCanvas when tapped.
 */
#include "offers/game/offers_scene.h"

#include "offers/game/links/link_partners.h"
#include "offers/game/links/partner_popups.h"
#include "offers/game/overlay/mistplay_controller.h"
#include "offers/game/overlay/popup_mistplay_info.h"
#include "offers/game/overlay/popup_unlock_mistplay.h"
#include "offers/game/partner_buttons.h"
#include "ui/popups/top_canvas.h"

namespace frellow {

void BuildOffers(TopCanvas& registry) {
    CreatePersistent<AlmediaController>("AlmediaController");
    CreatePersistent<FluentController>("FluentController");
    CreatePersistent<VybsController>("VybsController");
    // Partner events are passed on only while this instance exists; without it the static
    // operations still work, but no stay is timed.
    CreatePersistent<MistplayController>("MistplayController");

    registry.AddTemplate<PopupAlmedia>();
    registry.AddTemplate<PopupFluent>();
    registry.AddTemplate<PopupVybs>();
    registry.AddTemplate<PopupMistplayInfo>();
    registry.AddTemplate<PopupUnlockMistplay>();
}

Node& AddPartnerButtons(Node& parent) {
    Node& column = Kit::AddColumn(parent, "PartnerButtons", 0);
    // A hidden button's holder has zero size, so with no spacing in the column it leaves no gap.
    column.Spawn<ButtonHolder_PopupMistplayInfo>("MistplayHolder");
    column.Spawn<ButtonAlmedia>("AlmediaHolder");
    column.Spawn<ButtonFluent>("FluentHolder");
    column.Spawn<ButtonVybs>("VybsHolder");
    return column;
}

}  // namespace frellow
