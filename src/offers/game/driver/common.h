#pragma once

#include <string_view>

#include "engine/core/strings.h"
#include "offers/game/diagnostics/external_offers_diagnostics.h"
#include "offers/library/talvex_external_offers.h"

namespace frellow {

using Talvex::ExternalOffers::ActiveEventData;
using Talvex::ExternalOffers::ExternalOffersInitParams;
using Talvex::ExternalOffers::OfferRewardEntry;
using Talvex::ExternalOffers::OfferRewardGrant;
using Talvex::ExternalOffers::TalvexExternalOffers;

/// Lets something happen at most once in so many real seconds. The first turn comes at once.
class Pace {
public:
    explicit Pace(double seconds) : seconds_(seconds) {}

    /// Whether it may happen now, in which case the next turn is a whole interval away.
    bool TakeTurn();

private:
    double seconds_;
    double nextTurnAt_ = 0;
};

/// Sends "external_offers_error".
void TrackOffersError(std::string_view reason);
/// Sends an event whose parameters name one offer.
void TrackOfferEvent(std::string_view name, const std::string& source, const std::string& eventId);

/// Whether the version marks this as a build for testers, which logs more and obeys their hooks.
bool IsQaDiagnosticBuild();

}  // namespace frellow
