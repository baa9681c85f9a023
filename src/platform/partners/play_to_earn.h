#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/math.h"

namespace frellow {

/// The events of the play-to-earn partner that the game knows. It may send others.
namespace PlayToEarnEvent {
inline constexpr std::string_view kInstallClick = "INSTALL_MISTPLAY_CLICK";
inline constexpr std::string_view kUserNotEligible = "USER_NOT_ELIGIBLE";
inline constexpr std::string_view kAlreadyInstalled = "MISTPLAY_ALREADY_INSTALLED";
// Each of these means that the milestone view is up.
inline constexpr std::string_view kProgressMeterClick = "PROGRESS_METER_CLICK";
inline constexpr std::string_view kShowMilestone = "SHOW_MILESTONE";
inline constexpr std::string_view kMilestoneShow = "MILESTONE_SHOW";
}  // namespace PlayToEarnEvent

/// The play-to-earn partner's overlay. It draws itself over the game: a sticker, and a milestone view that invites the
/// player to install the partner's app.
class PlayToEarn {
public:
    using Listener = std::function<void(std::string eventName)>;

    virtual ~PlayToEarn() = default;

    /// Starts the overlay, which then shows its sticker. Gives whether this player can have it.
    virtual Task<bool> Launch() = 0;
    /// The one listener, which may be called on any thread: see MainThread::Wrap.
    virtual void Subscribe(Listener listener) = 0;

    /// Shows the sticker.
    virtual void Show() = 0;
    virtual void ShowMilestone() = 0;
    /// Hides both. It is safe before the launch.
    virtual void Close() = 0;
    /// The sticker's middle, in shares of the screen from its top left.
    virtual void SetStickerPosition(Vec2 position) = 0;
};

}  // namespace frellow
