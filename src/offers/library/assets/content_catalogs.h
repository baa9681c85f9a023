#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "offers/library/assets/offer_template.h"
#include "offers/library/assets/remote_asset_source.h"

namespace frellow::Talvex::ExternalOffers::Assets {

/// Knows templates by address and loads them. It starts with the catalog built into the app, whose entries name
/// assets; those of a downloaded catalog win over them, and can only ever name http or https links.
class ContentCatalogs final : public Object {
public:
    /// Every download that `source` owns is transformed and authorised by it.
    explicit ContentCatalogs(std::shared_ptr<IRemoteAssetSource> source);

    Task<> LoadCatalog(std::string url);
    Task<std::shared_ptr<const OfferTemplate>> LoadTemplate(std::string address);

private:
    struct Entry {
        std::string layout;
        Configs::JsonObject values;
        bool isBuiltIn = false;
    };

    void AddCatalog(std::string_view text, bool isBuiltIn);

    /// What was downloaded is kept, because widgets are made anew on every visit to their screen.
    Task<std::string> Fetch(const std::string& location, bool isBuiltIn, std::size_t maxBytes);
    Task<std::string> Download(std::string location, std::size_t maxBytes);
    std::string TransformLocation(const std::string& location) const;
    void AuthorizeRequest(HttpRequest& request) const;

    std::shared_ptr<IRemoteAssetSource> source_;
    std::map<std::string, Entry> entries_;
    /// One for each location that the catalogs name, each no larger than its fetch allowed.
    std::map<std::string, Task<std::string>> downloads_;
};

}  // namespace frellow::Talvex::ExternalOffers::Assets
