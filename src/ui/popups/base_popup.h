#pragma once

#include <string>
#include <string_view>

#include "engine/animation/tween.h"
#include "engine/core/signal.h"
#include "ui/kit/frames.h"
#include "ui/popups/shown_popups.h"

namespace frellow {

/// What the player did with a popup, as analytics words it.
namespace PopupAction {
inline constexpr std::string_view kClicked = "clicked";
inline constexpr std::string_view kClaimed = "claimed";
inline constexpr std::string_view kClosed = "closed";
}  // namespace PopupAction

/// The base of the game's popups: how they show, open, hide and report. A popup is shown while its node is active.
/// A subclass that adds a Show with arguments keeps this one in reach with `using BasePopup::Show`.
class BasePopup : public Component, public AnyPopup {
public:
    /// Shows it over its siblings and reports the display.
    virtual void Show();

    /// Reports "closed" when this showing has reported nothing else, runs the hide actions, and deactivates it.
    virtual void Hide();

    bool IsShown() const { return GetNode().IsActive(); }

    /// Runs `action` at every later hide, for as long as `owner` lives.
    void OnHide(const Object& owner, Action action) { onHide_.Connect(owner, std::move(action)); }

    /// An empty name stands for the popup's own.
    void TrackPopupInteraction(std::string_view action, std::string_view popupName = {});
    void SetPopupAnalyticsOverride(std::string name, std::string type);
    virtual std::string GetPopupAnalyticsName() const;
    virtual std::string GetPopupAnalyticsType() const { return analyticsPopupTypeOverride_; }

    /// Whether `scaleContent` springs open each time the popup becomes active. A popup that the game opens by itself,
    /// rather than at a tap, takes no tap until it is open: the player may be tapping what lay beneath.
    bool useAnim = false;
    Ref<Node> scaleContent;

protected:
    /// For Build: a backdrop and a panel that springs open. Close hides the popup, unless its listener is replaced.
    Kit::Frame BuildPanel(Phrase title, float width = Metrics::kPanelWidth);

    /// The same as a full-screen page, which does not spring.
    Kit::Frame BuildPage(Phrase title, std::string_view background = "backgrounds/shop");

    /// Plays the opening animation, so an override calls it.
    void OnEnable() override;

private:
    void GuardOpening(bool guarded);

    Signal<> onHide_;
    Tween scaleTween_;
    Ref<Node> openingGuard_;
    bool hasTrackedInteraction_ = false;
    bool analyticsShowActive_ = false;
    std::string analyticsPopupNameOverride_;
    std::string analyticsPopupTypeOverride_;
};

/// Springs `content` open from nothing, as a popup's panel does each time it is shown.
Tween SpringOpen(Node& content);

/// A hidden popup of any base that fills `parent`, which lies under a canvas. It wakes when it is first shown.
template <class T, class... Args>
T& SpawnPopup(Node& parent, Args&&... args) {
    return parent.AddChild(ClassName(typeid(T))).SetActive(false).Stretch().Add<T>(std::forward<Args>(args)...);
}

}  // namespace frellow
