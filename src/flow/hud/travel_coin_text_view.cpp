/*
 * Lays out the level banner and evens out the lines of its goal text. Build shares a plate of 850
 * by 172 between the level's number, the goal and the limit box at the right, and keeps the labels
 * in members for the code that fills them. BalancedLines sits on the narrower of the two goal
 * labels and refits it whenever its text changes.
 */
#include <string>

#include "flow/hud/travel_coin_text.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

/// Narrows a wrapped label, kept to the left of its box, to the least width that needs no more lines than the whole
/// box, so that a goal which takes two lines does not leave its last word alone on the second.
class BalancedLines final : public Component {
public:
    BalancedLines(Label& label, Insets insets) : label_(label), insets_(insets) {}

protected:
    // An empty label is left as it is, since balanced_ starts empty too. The box is measured from
    // the parent and the original insets, not from the label's own width, so one narrowing does
    // not feed into the next.
    void OnLateFrame() override {
        if (label_->Text() == balanced_) return;
        balanced_ = label_->Text();
        const float box = GetNode().Parent()->Size().x - insets_.left - insets_.right;
        const float height = label_->PreferredSize(box).y;
        float narrow = box / 2;
        float wide = box;
        if (label_->PreferredSize(narrow).y > height) {
            // The text fits the height at `wide` and does not at `narrow`, and each halving keeps
            // it so. In the banner's box of 598, twelve steps cut a range of 299 to under 0.1.
            for (int step = 0; step < 12; ++step) {
                const float between = (narrow + wide) / 2;
                (label_->PreferredSize(between).y > height ? narrow : wide) = between;
            }
        } else {
            wide = narrow;
        }
        GetNode().Stretch({insets_.left, insets_.top, insets_.right + box - wide, insets_.bottom});
    }

private:
    Ref<Label> label_;
    Insets insets_;
    std::string balanced_;
};

}  // namespace

void TravelCoinText::Build() {
    constexpr Vec2 kSize{850, 172};
    constexpr Vec2 kConditionSize{184, 140};
    constexpr float kMargin = 34;
    constexpr float kHeadHeight = 76;
    // 184 for the box and 34 of margin make 218, which goalHolder and the narrower goal text keep
    // free at their right.
    constexpr float kConditionRoom = kConditionSize.x + kMargin;

    Node& banner = GetNode().SetSize(kSize);
    titleCanvasGroup = banner.Add<FadeGroup>();
    Kit::AddPlate(banner, "Plate", kSize);
    textLevel = Kit::AddLabel(banner, "Level", {}, Styles::kLightHeading.Sized(48).Aligned(Anchor::kLeft));
    textLevel->GetNode().Stretch({kMargin, 14, kSize.x - 320, kSize.y - kHeadHeight});
    goalHolder = banner.AddChild("Goal").Stretch({330, 10, kConditionRoom, kSize.y - kHeadHeight - 4});

    const TextStyle style = Styles::kLightBody.Sized(38).Aligned(Anchor::kLeft).With(&TextStyle::lineSpacing, 0.95f);
    textDescription = Kit::AddLabel(banner, "Description", {}, style);
    constexpr Insets kDescriptionInsets{kMargin, kHeadHeight + 4, kConditionRoom, 14};
    textDescription->GetNode().Stretch(kDescriptionInsets);
    textDescription->GetNode().Add<BalancedLines>(*textDescription, kDescriptionInsets);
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
