#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "ui/host.h"
#include "ui/popups/base_popup.h"

namespace frellow {

/// Notes what the popups and widgets ask of the game. A popup's default name is that of its class, unchanged.
class RecordingUiHost : public UiHost {
public:
    std::string DefaultPopupName(const BasePopup& popup) override { return ClassName(typeid(popup)); }

    void TrackPopupDisplayed(const BasePopup& popup, std::string_view name, std::string_view type) override {
        TrackPopupInteraction(popup, "displayed", name, type);
    }

    void TrackPopupInteraction(const BasePopup&, std::string_view action, std::string_view name,
                               std::string_view type) override {
        reports.push_back(type.empty() ? fmt::format("{} {}", name, action)
                                       : fmt::format("{} {} ({})", name, action, type));
    }

    float BannerHeight() const override { return bannerHeight; }
    void SetTableBlocked(bool blocked) override { tableBlocked = blocked; }
    void SetTablePaused(bool paused) override { tablePaused = paused; }

    /// Oldest first, as in "PopupShop displayed" and "no_ads closed (offer)".
    std::vector<std::string> reports;
    float bannerHeight = 0;
    bool tableBlocked = false;
    bool tablePaused = false;
};

}  // namespace frellow
