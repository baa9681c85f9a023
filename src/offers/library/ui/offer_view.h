#pragma once

#include <string>

#include "engine/scene/node.h"

namespace frellow::Talvex::ExternalOffers::UI {

/// Something on the screen that stands for one offer.
class OfferView : public Component {
public:
    void Bind(std::string source, std::string eventId) {
        source_ = std::move(source);
        eventId_ = std::move(eventId);
    }

    const std::string& Source() const { return source_; }
    const std::string& EventId() const { return eventId_; }

private:
    std::string source_;
    std::string eventId_;
};

}  // namespace frellow::Talvex::ExternalOffers::UI
