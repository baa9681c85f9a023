#pragma once

#include <functional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "foundation/records/price_info.h"
#include "ui/locale/phrase.h"

namespace frellow {

/// One button that pays with a ticket when the player has one to spend, and otherwise with an ad.
class MultiButton final : public Component {
public:
    /// An empty action leaves the one it has.
    void AddListener(std::function<void(PriceInfo::Currency)> action);

    Ref<Button> button;
    Ref<Node> adsIcon;
    Ref<Animator> spine;

private:
    void Build() override;
    void OnFirstFrame() override;
    void OnClick();

    PriceInfo::Currency currency_ = PriceInfo::Currency::ads;
    Signal<PriceInfo::Currency> onClickAction_;
    Tween pendingTicket_;
};

MultiButton& AddMultiButton(Node& parent, std::string name, Phrase text);

}  // namespace frellow
