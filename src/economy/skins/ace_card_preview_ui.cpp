/*
 * Shows a set of aces as a fan of four cards, which start as card backs and take their pictures
 * from the catalogue. The variant for the current set reads the save each time it is enabled.
 */
#include "economy/skins/ace_card_preview_ui.h"

#include <algorithm>

#include "economy/catalogue/catalogue.h"
#include "economy/catalogue/resource_controller.h"
#include "foundation/save/save_controller.h"

namespace frellow {

void AceCardPreviewUi::Build() {
    constexpr int kAces = 4;
    constexpr Vec2 kCardSize{140, 200};
    constexpr float kStep = 88;
    constexpr float kTiltStep = -7;
    constexpr float kSag = -7;

    GetNode().SetSize(Vec2(kCardSize.x + kAces * kStep - 40, kCardSize.y + 36) * cardScale_);
    for (int index = 0; index < kAces; ++index) {
        // Runs -1.5, -0.5, 0.5, 1.5, so the fan is even about its middle.
        const float place = static_cast<float>(index) - (kAces - 1) / 2.0f;
        Node& card = GetNode().AddChild("Ace").SetAngle(place * kTiltStep);
        // Before scaling, the inner cards are raised by 5.25 and the outer ones lowered by 8.75,
        // which bends the fan.
        card.Place(Vec2(place * kStep, (place * place - 1) * kSag) * cardScale_, kCardSize * cardScale_);
        cardImgs.emplace_back(card.Add<Image>("cards/Card_back_0"));
    }
}

void AceCardPreviewUi::Load(AceCardType set, bool isLocked) {
    const AceCardRewardItemSpriteData* entry = ResourceController::Instance()->GetAceCardSpriteData(set);
    // An unknown set leaves the cards as they are.
    if (!entry) return;
    const std::vector<Sprite>& aces = isLocked ? entry->lockedSprites : entry->aceCardSprites;
    for (std::size_t index = 0; index < std::min(cardImgs.size(), aces.size()); ++index) {
        cardImgs[index]->sprite = aces[index];
    }
}

void AceCardPreviewUiCurrent::OnEnable() {
    if (const AceCardType set = PlayerSave().currentAceCard; set != AceCardType::None) Load(set);
}

}  // namespace frellow
