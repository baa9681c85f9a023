#pragma once

#include "engine/core/signal.h"
#include "offers/library/ui/offer_view.h"

namespace frellow::Talvex::ExternalOffers::UI {

/// The small reminder of an offer that the player has seen. A tap on its node's button opens the offer again.
class OfferWidget final : public OfferView {
public:
    void SetVisible(bool visible) { GetNode().SetActive(visible); }

    Signal<OfferWidget&> Clicked;

private:
    void OnCreate() override;
    void HandleClick();
};

}  // namespace frellow::Talvex::ExternalOffers::UI
