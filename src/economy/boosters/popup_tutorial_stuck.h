#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "foundation/records/item_type.h"
#include "ui/popups/shown_popups.h"

namespace frellow {

/// Lets a player who is stuck try the hint or the shuffle once for free. It belongs to the card table's scene.
class PopupTutorialStuck final : public Component, public AnyPopup {
public:
    /// Throws MissingObject when no table with a booster bar is loaded.
    static PopupTutorialStuck& OfTable();

    void Show(BoosterType boosterType, Action onClose);
    void Hide();

private:
    void Build() override;
    void UseBooster();
    void TrackInteraction(std::string_view action);

    std::vector<Ref<Node>> hintObjects_;
    std::vector<Ref<Node>> shuffleObjects_;
    Action onCloseCallback_;
    BoosterType boosterType_ = BoosterType::None;
    bool hasTrackedInteraction_ = false;
    std::string analyticsPopupName_;
};

}  // namespace frellow
