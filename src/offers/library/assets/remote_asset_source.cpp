/*
 * Finds where a catalog and its templates are published, and turns links with the virtual prefix
 * into links to that place. BuildAssetSourceFromConfig picks the store from the settings, and
 * WebAssetSource joins root and path into one base folder on which its link methods rely. For a
 * link, Owns is asked first, then TransformId and Authorize are applied.
 */
#include "offers/library/assets/remote_asset_source.h"

#include "platform/account_settings.h"

namespace frellow::Talvex::ExternalOffers::Assets {
namespace {

/// With exactly one slash at its end, unless it is empty.
std::string AsFolder(std::string_view path) {
    while (path.ends_with('/')) path.remove_suffix(1);
    // "a//" becomes "a/", while "/" becomes empty, so that an absent folder adds no stray slash.
    return path.empty() ? std::string() : std::string(path) + '/';
}

}  // namespace

WebAssetSource::WebAssetSource(std::string_view root, std::string_view basePath, std::string catalogFile)
    : catalogFile_(std::move(catalogFile)) {
    while (basePath.starts_with('/')) basePath.remove_prefix(1);
    // The root "host" and the path "/offers/" give "host/offers/"; an empty path gives "host/".
    base_ = AsFolder(root) + AsFolder(basePath);
}

bool WebAssetSource::Owns(const std::string& url) const {
    return url.starts_with(kVirtualAssetPrefix) || url.starts_with(base_);
}

// A link without the virtual prefix is returned unchanged, so a link that has been transformed can
// pass through again.
std::string WebAssetSource::TransformId(const std::string& url) const {
    return url.starts_with(kVirtualAssetPrefix) ? base_ + url.substr(kVirtualAssetPrefix.size()) : url;
}

// The request's link is not looked at here, which is why Owns has to come first.
void WebAssetSource::Authorize(HttpRequest& request) const {
    if (!authorization_.empty()) request.headers["Authorization"] = authorization_;
}

// Replaces the earlier header value, and an empty token clears it.
void WebAssetSource::SetAuthorization(std::string_view scheme, const std::string& token) {
    authorization_ = token.empty() ? "" : fmt::format("{} {}", scheme, token);
}

GitHubAssetSource::GitHubAssetSource(std::string_view owner, std::string_view repo, std::string_view branch,
                                     std::string_view basePath, std::string catalogFile, const std::string& token)
    : WebAssetSource(
          fmt::format("{}{}/{}/{}", AsFolder(AccountSettings::Get("offers.gitHubRawUrl")), owner, repo, branch),
          basePath, std::move(catalogFile)) {
    SetAuthorization("token", token);
}

// The backend's name is trimmed and lower-cased, so " R2 " works. A name outside the three listed
// ones, or none, means GitHub.
std::shared_ptr<IRemoteAssetSource> BuildAssetSourceFromConfig(const Configs::OffersAssetsSettings& assets) {
    if (!assets.UseAddressables) return nullptr;
    const std::string backend = Strings::ToLower(Strings::Trim(assets.Backend));
    const bool isR2 = backend == "cloudflare" || backend == "cloudflare_r2" || backend == "r2";
    if (isR2 && !assets.R2BaseUrl.empty()) {
        return std::make_shared<R2AssetSource>(assets.R2BaseUrl, assets.R2BasePath, assets.R2CatalogFile);
    }
    // Repeating !isR2 keeps a bucket without a base address from falling through to GitHub
    // settings that happen to be filled in; it gets the local source.
    if (!isR2 && !assets.GitHubOwner.empty() && !assets.GitHubRepo.empty()) {
        return std::make_shared<GitHubAssetSource>(assets.GitHubOwner, assets.GitHubRepo, assets.GitHubBranch,
                                                   assets.GitHubBasePath, assets.GitHubCatalogFile, assets.GitHubToken);
    }
    return std::make_shared<LocalAssetSource>();
}

}  // namespace frellow::Talvex::ExternalOffers::Assets
