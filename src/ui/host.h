#pragma once

#include <string>
#include <string_view>

namespace frellow {

class BasePopup;

/// What the popups and widgets need from the game around them.
class UiHost {
public:
    virtual ~UiHost() = default;

    /// What analytics calls a popup that has no name of its own.
    virtual std::string DefaultPopupName(const BasePopup& popup) = 0;

    /// An empty type means that the popup names none.
    virtual void TrackPopupDisplayed(const BasePopup& popup, std::string_view name, std::string_view type) = 0;
    virtual void TrackPopupInteraction(const BasePopup& popup, std::string_view action, std::string_view name,
                                       std::string_view type) = 0;

    /// How much of the foot of the screen the banner ad takes, in screen pixels; 0 while there is none.
    virtual float BannerHeight() const = 0;

    /// These do nothing when there is no card table.
    virtual void SetTableBlocked(bool blocked) = 0;
    virtual void SetTablePaused(bool paused) = 0;
};

}  // namespace frellow
