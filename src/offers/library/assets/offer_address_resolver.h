#pragma once

#include <string>

#include "offers/library/common.h"

namespace frellow::Talvex::ExternalOffers::Assets {

/// Finds the addresses of an offer's templates: its key, and its key with ".widget", unless an override says otherwise.
class OfferAddressResolver {
public:
    /// Both maps go from offer key to address.
    explicit OfferAddressResolver(TextMap popupOverrides = {}, TextMap widgetOverrides = {})
        : popupOverrides_(std::move(popupOverrides)), widgetOverrides_(std::move(widgetOverrides)) {}

    std::string ResolvePopup(const std::string& source, const std::string& eventId) const {
        return Resolve(popupOverrides_, OfferKey(source, eventId), "");
    }

    std::string ResolveWidget(const std::string& source, const std::string& eventId) const {
        return Resolve(widgetOverrides_, OfferKey(source, eventId), kWidgetSuffix);
    }

private:
    static constexpr const char* kWidgetSuffix = ".widget";

    static std::string Resolve(const TextMap& overrides, const std::string& key, const char* suffix) {
        const auto found = overrides.find(key);
        return found == overrides.end() || found->second.empty() ? key + suffix : found->second;
    }

    TextMap popupOverrides_;
    TextMap widgetOverrides_;
};

}  // namespace frellow::Talvex::ExternalOffers::Assets
