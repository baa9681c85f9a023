#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "offers/library/common.h"

namespace frellow::Talvex::ExternalOffers {

class IRemoteConfigProvider;

namespace Assets {
class IRemoteAssetSource;
}

/// All that the library knows of the game. Only `Adid` and `UrlOpener` are required.
struct ExternalOffersInitParams {
    /// The app's token at the attribution service.
    std::string AppToken;

    /// The device's attribution id, by which the backend knows the player.
    std::string Adid;

    /// The app's id at the backend.
    std::string AppId;
    std::string InstallCountry;
    std::string NetworkName;
    std::string Campaign;
    std::string AdvertisingId;

    /// In universal time.
    std::optional<DateTime> InstallDate;

    /// Opens a link outside the app.
    std::function<void(const std::string&)> UrlOpener;

    /// Null for the cloud platform's remote configuration.
    std::shared_ptr<IRemoteConfigProvider> RemoteConfigProvider;

    // These win over what the remote configuration says.

    /// Link templates, by source or by offer key.
    TextMap CtaLinks;
    std::shared_ptr<Assets::IRemoteAssetSource> AssetSource;

    /// Asset addresses by offer key.
    TextMap PopupAddressOverrides;
    TextMap WidgetAddressOverrides;
};

}  // namespace frellow::Talvex::ExternalOffers
