#include "offers/library/flow/offer_source_state_store.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/files/prefs.h"

namespace frellow::Talvex::ExternalOffers::Flow::OfferSourceStateStore {
namespace {

constexpr std::string_view kKeyNamespace = "talvex.external_offers.v1.";
constexpr std::string_view kKeyPrefix = "teo_";
constexpr std::size_t kKeyBytes = 16;

std::string ReadValue(const std::string& key) {
    return Strings::FromBase64(Prefs::GetString(key)).value_or("");
}

void WriteValue(const std::string& key, std::string_view value) {
    Prefs::SetString(key, Strings::Base64(value));
    Prefs::Save();
}

}  // namespace

std::string DeriveKey(std::string_view sourceId, std::string_view field) {
    const std::string digest = Strings::Sha256(fmt::format("{}{}.{}", kKeyNamespace, sourceId, field));
    return std::string(kKeyPrefix) + Strings::Hex(digest.substr(0, kKeyBytes));
}

DateTime GetLastInteractionUtc(std::string_view sourceId) {
    const std::int64_t ticks = Strings::ParseInt64(ReadValue(DeriveKey(sourceId, kLastInteraction))).value_or(0);
    return ticks < 0 || ticks > DateTime::kMaxTicks ? DateTime() : DateTime::FromTicks(ticks).AsUtc();
}

void SetLastInteractionUtc(std::string_view sourceId, DateTime utc) {
    WriteValue(DeriveKey(sourceId, kLastInteraction), std::to_string(utc.Ticks()));
}

bool GetHasSeenPopup(std::string_view sourceId) {
    return ReadValue(DeriveKey(sourceId, kHasSeenPopup)) == "1";
}

void SetHasSeenPopup(std::string_view sourceId, bool seen) {
    WriteValue(DeriveKey(sourceId, kHasSeenPopup), seen ? "1" : "0");
}

}  // namespace frellow::Talvex::ExternalOffers::Flow::OfferSourceStateStore
