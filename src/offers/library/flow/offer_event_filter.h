#pragma once

#include <functional>
#include <vector>

#include "offers/library/configs/offers_remote_config.h"
#include "offers/library/core/backend_records.h"

namespace frellow::Talvex::ExternalOffers::Flow::OfferEventFilter {

/// The events that have rewards configured, in their order. The others go to `report`.
inline std::vector<ActiveEventData> Configured(const Configs::OffersRemoteConfig& config,
                                               const std::vector<ActiveEventData>& events,
                                               const std::function<void(const ActiveEventData&)>& report) {
    std::vector<ActiveEventData> configured;
    for (const ActiveEventData& event : events) {
        if (config.IsConfigured(event.Source, event.EventId)) {
            configured.push_back(event);
        } else {
            report(event);
        }
    }
    return configured;
}

}  // namespace frellow::Talvex::ExternalOffers::Flow::OfferEventFilter
