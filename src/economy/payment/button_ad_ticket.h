#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "ui/popups/base_popup.h"

namespace frellow {

/// The button that pays with one ads ticket. It spends nothing itself, and leads a player who has none to the shop.
class ButtonAdTicket final : public Component {
public:
    /// The clips of `spine`, and how long the first lasts.
    static constexpr char AnimationName[] = "animation";
    static constexpr char IdleName[] = "idle";
    static constexpr float kAnimationSeconds = 1.2f;

    /// Shows the button, or hides it from a player who is not offered tickets.
    void Init();

    /// Replaces the action. With `implement` it runs at the tap, and otherwise after the animation.
    void AddListener(Action action, bool implement);
    void SetInteractable(bool interactable) { button->SetInteractable(interactable); }

    Ref<Button> button;
    Ref<Animator> spine;
    /// Whether it also hides while the player has no ticket.
    bool automationHide = false;
    /// Makes way for the shop when there is no ticket. May be absent.
    Ref<BasePopup> Popup;

private:
    void Build() override;
    void OnEnable() override { Init(); }
    void OnClick();
    void LeadToShop() const;

    Signal<> onClickAction_;
    bool implement_ = false;
};

/// A purple button with a ticket.
ButtonAdTicket& AddTicketButton(Node& parent, std::string name, Phrase text, Vec2 size = Metrics::kHalfButton);

/// Gives the picture of a ticket the two clips of ButtonAdTicket.
Animator& AnimateTicket(Node& ticket);

}  // namespace frellow
