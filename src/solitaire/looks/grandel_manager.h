#pragma once

#include "engine/graphics/image.h"
#include "solitaire/table_manager.h"

namespace frellow::Solitaire {

class Card;

/// Shows a large picture of the card that the player last touched, and dresses the table in its top.
class GrandelManager final : public TableManager<GrandelManager> {
public:
    /// A face-down card shows its back, unless the front is forced.
    void Show(const Card& card, bool forceUseFrontFace);

    /// Dims the picture a while later.
    void Hide();

    Ref<Image> grandelImg;
    Ref<Image> backgroundImg;

private:
    void OnCreate() override;
};

}  // namespace frellow::Solitaire
