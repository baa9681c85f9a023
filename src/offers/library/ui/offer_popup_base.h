#pragma once

#include "engine/async/routine.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "offers/library/ui/offer_view.h"

namespace frellow::Talvex::ExternalOffers::UI {

enum class OfferPopupState { Closed, Opening, Opened, Closing };

/// A popup that fades and grows in real time, can be turned round midway, and may hold its close button back.
/// Its node is active unless it is closed.
class OfferPopupBase : public OfferView {
public:
    /// How it comes and goes. Without a fade group or a duration, it does so at once.
    struct Transition {
        Ref<FadeGroup> canvasGroup;
        Ref<Node> panel;
        float animationDuration = 0.25f;
        bool scaleAnimation = true;
    };

    void Open();
    void Close(bool instant = false);
    OfferPopupState State() const { return state_; }

    /// In real time from each Open.
    void SetCloseButtonDelay(float seconds) { closeButtonDelay_ = std::max(seconds, 0.0f); }

    /// Raised as the transition begins.
    Signal<OfferPopupBase&> Opened;
    Signal<OfferPopupBase&> Closed;

protected:
    explicit OfferPopupBase(const Transition& transition) : look_(transition) {}

    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void SetCloseButtonShown(bool /*shown*/) {}

private:
    void OnDisable() final;

    bool IsShown() const { return state_ == OfferPopupState::Opening || state_ == OfferPopupState::Opened; }
    void StartCloseButtonReveal();
    Routine RevealCloseButton();
    void StartTransition(bool visible);
    Routine RunTransition(bool visible);
    void CompleteTransition(bool visible);
    void Settle(bool visible);
    void ApplyVisibility(bool visible);
    void SetTouchable(bool touchable);
    void ScalePanel(Vec3 scale);

    Transition look_;
    OfferPopupState state_ = OfferPopupState::Closed;
    float closeButtonDelay_ = 0;
    RoutineHandle transition_;
    RoutineHandle closeButtonReveal_;
};

}  // namespace frellow::Talvex::ExternalOffers::UI
