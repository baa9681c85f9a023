/*
 * Turns a source and event id into an address and loads the template found there. Popups and
 * widgets both go through LoadAsync, which first waits for the catalog and then asks the content
 * catalogs. Either step can fail, and the caller then gets a runtime_error while the cause goes to
 * the log.
 */
#include "offers/library/assets/addressable_asset_service.h"

namespace frellow::Talvex::ExternalOffers::Assets {

AddressableAssetService::AddressableAssetService(std::shared_ptr<IRemoteAssetSource> source,
                                                 OfferAddressResolver resolver)
    : source_(std::move(source)), resolver_(std::move(resolver)), catalogs_(source_) {
    if (!source_) throw std::invalid_argument("source is missing.");
}

Task<OfferAssetHandle> AddressableAssetService::LoadPopupAsync(const std::string& source, const std::string& eventId) {
    return LoadAsync(resolver_.ResolvePopup(source, eventId));
}

Task<OfferAssetHandle> AddressableAssetService::LoadWidgetAsync(const std::string& source, const std::string& eventId) {
    return LoadAsync(resolver_.ResolveWidget(source, eventId));
}

Task<OfferAssetHandle> AddressableAssetService::LoadAsync(std::string address) {
    if (address.empty()) throw std::invalid_argument("address must be non-empty.");
    co_await EnsureInitializedAsync();

    const auto loading = catalogs_.LoadTemplate(address);
    co_await loading.Settled();
    if (loading.IsFailed()) {
        Log::Warning("{}Cannot load {}: {}", kLogPrefix, address, loading.Error());
        throw std::runtime_error("Failed to load asset at address: " + address);
    }
    const OfferAssetHandle handle{address, loading.Result()};
    co_return handle;
}

Task<> AddressableAssetService::EnsureInitializedAsync() {
    // Loads that overlap wait for the same task, and a finished one is kept, so the catalog is
    // fetched once. Only a failed task is replaced.
    if (!initTask_ || initTask_.IsFailed()) initTask_ = InitializeAsync();
    return initTask_;
}

Task<> AddressableAssetService::InitializeAsync() {
    const std::string url = source_->CatalogUrl();
    // A source without a catalog link counts as initialised, and the built-in catalog alone serves
    // its addresses.
    if (url.empty()) co_return;

    const Task<> loading = catalogs_.LoadCatalog(url);
    co_await loading.Settled();
    if (!loading.IsFailed()) co_return;

    Log::Warning("{}Cannot load the catalog: {}", kLogPrefix, loading.Error());
    const std::string message = "Failed to load content catalog: " + url;
    if (errorReporter_) errorReporter_("asset_catalog_unavailable", message);
    // Throwing marks the task as failed, which is what makes the next load start a new one.
    throw std::runtime_error(message);
}

}  // namespace frellow::Talvex::ExternalOffers::Assets
