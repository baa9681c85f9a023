#pragma once

#include <memory>
#include <string>

#include "offers/library/configs/offers_remote_config.h"
#include "platform/http/http.h"

namespace frellow::Talvex::ExternalOffers::Assets {

/// Catalogs write their links with this, so that one catalog can be served from any store.
inline constexpr std::string_view kVirtualAssetPrefix = "https://offer-assets.invalid/";

/// A store in which a catalog and its templates are published.
class IRemoteAssetSource {
public:
    virtual ~IRemoteAssetSource() = default;

    /// Empty when only the built-in catalog serves.
    virtual std::string CatalogUrl() const = 0;

    /// Only links that it owns are transformed and authorised.
    virtual bool Owns(const std::string& url) const = 0;
    virtual std::string TransformId(const std::string& url) const = 0;
    virtual void Authorize(HttpRequest& request) const = 0;

    /// Takes the backend's asset token.
    virtual void SetToken(const std::string& token) = 0;
};

/// No store at all.
class LocalAssetSource final : public IRemoteAssetSource {
public:
    std::string CatalogUrl() const override { return {}; }
    bool Owns(const std::string&) const override { return false; }
    std::string TransformId(const std::string& url) const override { return url; }
    void Authorize(HttpRequest&) const override {}
    void SetToken(const std::string&) override {}
};

/// A folder on the web, which the virtual prefix stands for.
class WebAssetSource : public IRemoteAssetSource {
public:
    std::string CatalogUrl() const final { return catalogFile_.empty() ? "" : base_ + catalogFile_; }
    bool Owns(const std::string& url) const final;
    std::string TransformId(const std::string& url) const final;
    void Authorize(HttpRequest& request) const final;

protected:
    WebAssetSource(std::string_view root, std::string_view basePath, std::string catalogFile);

    /// An empty token sends no header.
    void SetAuthorization(std::string_view scheme, const std::string& token);

private:
    /// Ends in "/", so that no other host or folder can begin with it.
    std::string base_;
    std::string catalogFile_;
    std::string authorization_;
};

/// A branch of a repository, read with a configured token at the setting "offers.gitHubRawUrl".
class GitHubAssetSource final : public WebAssetSource {
public:
    GitHubAssetSource(std::string_view owner, std::string_view repo, std::string_view branch, std::string_view basePath,
                      std::string catalogFile, const std::string& token);

    void SetToken(const std::string&) override {}
};

/// A bucket, read with the backend's latest asset token.
class R2AssetSource final : public WebAssetSource {
public:
    R2AssetSource(std::string_view baseUrl, std::string_view basePath, std::string catalogFile)
        : WebAssetSource(baseUrl, basePath, std::move(catalogFile)) {}

    void SetToken(const std::string& token) override { SetAuthorization("Bearer", token); }
};

/// Null when downloading is off, and the local source when the settings name no whole store.
std::shared_ptr<IRemoteAssetSource> BuildAssetSourceFromConfig(const Configs::OffersAssetsSettings& assets);

}  // namespace frellow::Talvex::ExternalOffers::Assets
