#pragma once

#include <vector>

#include "engine/graphics/image.h"
#include "engine/scene/component.h"
#include "foundation/records/ace_card_type.h"

namespace frellow {

/// The four Aces of a set in a fan.
class AceCardPreviewUi : public Component {
public:
    /// At scale 1 the cards are as large as on the table.
    explicit AceCardPreviewUi(float cardScale = 1) : cardScale_(cardScale) {}

    /// A set that the catalogue lacks changes nothing. A locked one shows its Aces under a padlock.
    void Load(AceCardType set, bool isLocked = false);

    std::vector<Ref<Image>> cardImgs;

protected:
    void Build() override;

private:
    float cardScale_;
};

/// A preview of the set that the player has chosen.
class AceCardPreviewUiCurrent final : public AceCardPreviewUi {
public:
    using AceCardPreviewUi::AceCardPreviewUi;

private:
    void OnEnable() override;
};

}  // namespace frellow
