#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace frellow::Talvex::ExternalOffers::Assets {

struct OfferTemplate;

/// One share in a loaded template, which is unloaded with its last share.
struct OfferAssetHandle {
    std::string Address;

    /// Null once released.
    std::shared_ptr<const OfferTemplate> Template;
};

/// Holds an instance's share in its template, and gives it back when the instance goes.
class OfferAssetAutoRelease final : public Component {
public:
    explicit OfferAssetAutoRelease(OfferAssetHandle handle) : handle_(std::move(handle)) {}

private:
    OfferAssetHandle handle_;
};

}  // namespace frellow::Talvex::ExternalOffers::Assets
