#include "flow/hud/travel_coin_text.h"
#include "ui/kit/kit.h"

namespace frellow {

void TravelCoinText::Build() {
    constexpr Vec2 kSize{850, 172};
    constexpr Vec2 kConditionSize{184, 140};
    constexpr float kMargin = 34;
    constexpr float kHeadHeight = 76;
    constexpr float kConditionRoom = kConditionSize.x + kMargin;

    Node& banner = GetNode().SetSize(kSize);
    titleCanvasGroup = banner.Add<FadeGroup>();
    Kit::AddPlate(banner, "Plate", kSize);
    textLevel = Kit::AddLabel(banner, "Level", {}, Styles::kLightHeading.Sized(48).Aligned(Anchor::kLeft));
    textLevel->GetNode().Stretch({kMargin, 14, kSize.x - 320, kSize.y - kHeadHeight});
    goalHolder = banner.AddChild("Goal").Stretch({330, 10, kConditionRoom, kSize.y - kHeadHeight - 4});

    const TextStyle style = Styles::kLightBody.Sized(38).Aligned(Anchor::kLeft).With(&TextStyle::lineSpacing, 0.95f);
    textDescription = Kit::AddLabel(banner, "Description", {}, style);
    textDescription->GetNode().Stretch({kMargin, kHeadHeight + 4, kConditionRoom, 14});
    textDescriptionCenter = Kit::AddLabel(banner, "WideDescription", {}, style);
    textDescriptionCenter->GetNode().Stretch({kMargin, kHeadHeight + 4, kMargin, 14});

    conditionGroup = banner.Spawn<Image>("Condition", "ui/rounded_24", Palette::kCream).GetNode();
    conditionGroup->Place({-16 - kConditionSize.x / 2, 0}, kConditionSize, Anchor::kRight);
    textCondition = Kit::AddLabel(*conditionGroup, "Left", {}, Styles::kHeading.Sized(70));
    textCondition->GetNode().Stretch({12, 8, 12, 46});
    textUnitCondition = Kit::AddLabel(*conditionGroup, "Unit", {}, Styles::kHeading.Sized(30));
    textUnitCondition->GetNode().Stretch({12, 88, 12, 10});
}

}  // namespace frellow
