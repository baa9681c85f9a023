/*
 * Maps addresses to entries and turns an entry into a finished template by fetching its layout,
 * parsing it, and then fetching and decoding its pictures one after another. Fetch chooses between
 * the app's resources and a kept download, and Download applies the source's link changes and
 * authorisation. LoadTemplate sees only the catalogs added so far, so await LoadCatalog before
 * asking for an address that it brings.
 */
#include "offers/library/assets/content_catalogs.h"

#include "engine/core/run_local.h"
#include "engine/files/resources.h"
#include "engine/graphics/decoding.h"
#include "platform/http/url.h"

namespace frellow::Talvex::ExternalOffers::Assets {
namespace {

using namespace Configs;
using namespace Configs::OffersJson;

constexpr std::string_view kBuiltInCatalog = "offers/catalog_built_in.json";
// 256 KiB for a catalog or a layout, against 4 MiB for a picture. Fetch applies the limits to
// downloads only, not to built-in resources.
constexpr std::size_t kMaxJsonBytes = 256 << 10;
constexpr std::size_t kMaxPictureBytes = 4 << 20;

JsonObject ParseObject(std::string_view text) {
    const JsonValue value = Parse(text);
    if (const auto* map = value.As<JsonObject>()) return *map;
    throw JsonFormatError("The text is not a JSON object.");
}

Task<Sprite> DecodePicture(const Object& owner, std::string bytes) {
    const Task<std::shared_ptr<Bitmap>> decoding = DecodeAside(owner, std::move(bytes));
    const std::shared_ptr<Bitmap> bitmap = co_await decoding;
    if (!bitmap) throw std::runtime_error("A picture cannot be read.");
    co_return Sprite::Of(Texture::FromBitmap(std::move(*bitmap)));
}

}  // namespace

ContentCatalogs::ContentCatalogs(std::shared_ptr<IRemoteAssetSource> source) : source_(std::move(source)) {
    // Added first, so that entries downloaded later replace those with the same address.
    AddCatalog(Resources::Read(kBuiltInCatalog), true);
}

Task<> ContentCatalogs::LoadCatalog(std::string url) {
    // Bypasses Fetch, so a catalog is not kept and each call asks the network anew.
    const Task<std::string> download = Download(std::move(url), kMaxJsonBytes);
    AddCatalog(co_await download, false);
}

Task<std::shared_ptr<const OfferTemplate>> ContentCatalogs::LoadTemplate(std::string address) {
    // Tested first, because the square brackets below would add an empty entry for an unknown
    // address.
    if (!entries_.contains(address)) throw std::runtime_error("No catalog lists it.");
    // A copy, since a catalog that arrives during the waits below may replace the entry in the
    // map.
    const Entry entry = entries_[address];
    const std::string layout = co_await Fetch(entry.layout, entry.isBuiltIn, kMaxJsonBytes);
    const auto loaded = std::make_shared<OfferTemplate>(OfferTemplate::Read(ParseObject(layout), entry.values));
    // Each key is a picture's location, and its sprite is filled in here. One picture that fails
    // makes the whole load fail.
    for (auto& picture : loaded->pictures) {
        const std::string bytes = co_await Fetch(picture.first, entry.isBuiltIn, kMaxPictureBytes);
        const Task<Sprite> decoding = DecodePicture(*this, bytes);
        picture.second = co_await decoding;
    }
    co_return loaded;
}

void ContentCatalogs::AddCatalog(std::string_view text, bool isBuiltIn) {
    const JsonObject catalog = ParseObject(text);
    const JsonObject* templates = GetObject(catalog, "templates");
    if (!templates) throw std::runtime_error("It lists no templates.");
    for (const auto& [address, value] : *templates) {
        const auto* entry = value.As<JsonObject>();
        // A value that is not an object is skipped, which leaves an earlier entry for that address
        // in place.
        if (entry) entries_[address] = {GetString(*entry, "layout"), MembersOf(*entry, "values"), isBuiltIn};
    }
}

Task<std::string> ContentCatalogs::Fetch(const std::string& location, bool isBuiltIn, std::size_t maxBytes) {
    if (isBuiltIn) return Ready(Resources::Read(location));
    // A new location gets an empty task here, which the next line starts. Later callers share the
    // running or finished download, and only a failed one is started again.
    Task<std::string>& download = downloads_[location];
    if (!download || download.IsFailed()) download = Download(location, maxBytes);
    return download;
}

Task<std::string> ContentCatalogs::Download(std::string location, std::size_t maxBytes) {
    // Parsing resolves any "..", so that the token goes only where the link really leads.
    const std::optional<Url> url = Url::Parse(TransformLocation(location));
    if (!url) throw std::runtime_error(location + " is not an http or https link.");
    HttpRequest request{.url = url->text, .maxResponseBytes = maxBytes};
    AuthorizeRequest(request);

    const Task<HttpResponse> sending = Use<Http>().Send(std::move(request));
    const HttpResponse response = co_await sending;
    // Names the location as it was given, not the transformed link that was requested.
    if (!response.IsSuccess()) throw std::runtime_error(fmt::format("{}: {}", location, response.error));
    co_return response.body;
}

std::string ContentCatalogs::TransformLocation(const std::string& location) const {
    return source_->Owns(location) ? source_->TransformId(location) : location;
}

void ContentCatalogs::AuthorizeRequest(HttpRequest& request) const {
    // Ownership is asked again for the final link, since transforming and parsing may have changed
    // where it leads.
    if (source_->Owns(request.url)) source_->Authorize(request);
}

}  // namespace frellow::Talvex::ExternalOffers::Assets
