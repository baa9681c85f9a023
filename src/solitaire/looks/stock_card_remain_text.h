#pragma once

#include "engine/graphics/label.h"

namespace frellow::Solitaire {

class SnapManager;

/// The number on the stock's corner, which says how many cards it has left and hides when there are none.
class StockCardRemainText final : public Component {
public:
    explicit StockCardRemainText(Ref<SnapManager> pile) : stock(pile) {}

    void UpdateNumber(int number);

private:
    void Build() override;
    void OnPhysicsStep() override;

    Ref<SnapManager> stock;
    Ref<Node> badge_;
    Ref<Label> stockCardRemainText;
    int _lastUpdateNumber = -1;
};

}  // namespace frellow::Solitaire
