#pragma once

#include <memory>

#include "offers/library/assets/offer_template.h"

namespace frellow::Talvex::ExternalOffers::UI {

/// Builds an instance of a template under `parent`, or with null at the top of the scene. Its root gets an OfferPopup
/// or an OfferWidget when the template's root has that role.
Node& BuildTemplate(const std::shared_ptr<const Assets::OfferTemplate>& model, Node* parent);

}  // namespace frellow::Talvex::ExternalOffers::UI
