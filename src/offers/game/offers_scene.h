#pragma once

#include "engine/scene/node.h"

namespace frellow {

class TopCanvas;

/// Puts the three link controllers and the overlay's controller into the current scene, to live for the whole run,
/// and registers the partners' popups. The driver is made later, by EnsureCreated.
void BuildOffers(TopCanvas& registry);

/// The partners' buttons for the home screen: a column that is as large as those which show, and so may be empty.
Node& AddPartnerButtons(Node& parent);

}  // namespace frellow
