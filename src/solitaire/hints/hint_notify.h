#pragma once

#include "engine/async/routine.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"

namespace frellow::Solitaire {

/// The notice that there is no hint, which points the player to the shuffle.
class HintNotify final : public Component {
public:
    /// Starts over when it is showing.
    void Show();
    void Hide();

    /// A shuffle has been bought with the notice's own button.
    void OnBuyMore();

    /// Where the level screen puts that button. It should call Hide when used and OnBuyMore when it sells.
    Ref<Node> shuffleButton;

    /// For the booster bar's shuffle button to draw the eye.
    Signal<> boughtMore;

private:
    void Build() override;

    Routine Present();
    Tween Slide(float alpha, float height);

    Ref<FadeGroup> canvasGroup;
    Ref<Node> childHolder;
};

}  // namespace frellow::Solitaire
