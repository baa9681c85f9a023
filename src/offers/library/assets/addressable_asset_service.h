#pragma once

#include <memory>
#include <string>

#include "offers/library/assets/content_catalogs.h"
#include "offers/library/assets/offer_address_resolver.h"
#include "offers/library/assets/offer_asset_handle.h"

namespace frellow::Talvex::ExternalOffers::Assets {

/// Loads the templates of offers from one source. The first load fetches the source's catalog; when that fails, so
/// does the load, and the next one tries again.
class AddressableAssetService final : public Object {
public:
    explicit AddressableAssetService(std::shared_ptr<IRemoteAssetSource> source,
                                     OfferAddressResolver resolver = OfferAddressResolver());

    void SetErrorReporter(ErrorReporter reporter) { errorReporter_ = std::move(reporter); }
    void SetToken(const std::string& token) { source_->SetToken(token); }

    Task<OfferAssetHandle> LoadPopupAsync(const std::string& source, const std::string& eventId);
    Task<OfferAssetHandle> LoadWidgetAsync(const std::string& source, const std::string& eventId);
    Task<OfferAssetHandle> LoadAsync(std::string address);
    static void Release(OfferAssetHandle& handle) { handle.Template.reset(); }

private:
    Task<> EnsureInitializedAsync();
    Task<> InitializeAsync();

    std::shared_ptr<IRemoteAssetSource> source_;
    OfferAddressResolver resolver_;
    ContentCatalogs catalogs_;
    ErrorReporter errorReporter_;
    Task<> initTask_;
};

}  // namespace frellow::Talvex::ExternalOffers::Assets
