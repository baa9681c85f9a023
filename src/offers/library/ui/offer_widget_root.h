#pragma once

#include "engine/async/routine.h"
#include "engine/scene/component.h"

namespace frellow::Talvex::ExternalOffers::UI {

/// Offers its node as the parent of the widgets, from the moment the library exists until it is destroyed.
class OfferWidgetRoot final : public Component {
private:
    void OnFirstFrame() override { Start(Register()); }
    void OnDestroy() override;
    Routine Register();

    bool registered_ = false;
};

}  // namespace frellow::Talvex::ExternalOffers::UI
