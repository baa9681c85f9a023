#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace frellow::Talvex::ExternalOffers::Flow {

/// What is remembered of each source from run to run. It lies in the preferences, which every write saves at once.
/// A damaged value reads as absent.
namespace OfferSourceStateStore {

inline constexpr std::string_view kLastInteraction = "last_interaction";
inline constexpr std::string_view kHasSeenPopup = "has_seen_popup";

/// The preference that holds one of the two fields above.
std::string DeriveKey(std::string_view sourceId, std::string_view field);

/// When the source was first seen, or its link last tapped; the earliest date when neither has happened.
DateTime GetLastInteractionUtc(std::string_view sourceId);
void SetLastInteractionUtc(std::string_view sourceId, DateTime utc);

bool GetHasSeenPopup(std::string_view sourceId);
void SetHasSeenPopup(std::string_view sourceId, bool seen);

}  // namespace OfferSourceStateStore

}  // namespace frellow::Talvex::ExternalOffers::Flow
