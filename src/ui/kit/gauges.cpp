/*
 * Builds a tappable counter and a progress bar by layering sprites and a label on a sized node.
 * The caller receives references to the parts and fills in the amounts, since both labels start
 * empty.
 */
#include "ui/kit/gauges.h"

#include "ui/kit/buttons.h"
#include "ui/kit/frames.h"
#include "ui/kit/ornaments.h"
#include "ui/kit/texts.h"

namespace frellow::Kit {

Counter AddCounter(Node& parent, std::string name, std::string_view icon, Vec2 size) {
    constexpr float kPillHeight = 72;
    constexpr float kIconSize = 92;
    constexpr float kPlusSize = 60;

    Node& node = AddSpace(parent, std::move(name), size);
    const float margin = (size.y - kPillHeight) / 2;
    auto& pill = node.Spawn<Image>("Pill", "ui/pill", Palette::kShade);
    // The pill starts 92 / 4 = 23 units in, so the icon sticks out over its left end.
    pill.GetNode().Stretch({kIconSize / 4, margin, 4, margin});
    pill.borderScale = kPillHeight / pill.sprite.size.y;

    Image& picture = AddIcon(node, icon, kIconSize);
    picture.GetNode().Place({kIconSize / 2, 0}, Vec2(kIconSize), Anchor::kLeft);
    Label& value = AddLabel(node, "Value", {}, Styles::kCounter);
    // The value ends 76 units from the right; the plus sign reaches 10 + 60 = 70 in, which leaves
    // 6 between them.
    value.GetNode().Stretch({kIconSize + 4, margin, kPlusSize + 16, margin});
    Node& plus = node.Spawn<Image>("Plus", "ui/plus").GetNode();
    plus.Place({-10 - kPlusSize / 2, 0}, Vec2(kPlusSize), Anchor::kRight);
    return {node, picture, value, plus, MakeButton(node)};
}

ProgressBar& AddProgressBar(Node& parent, std::string name, Vec2 size, std::string_view fill) {
    Node& node = AddSpace(parent, std::move(name), size);
    auto& track = node.Add<Image>("ui/progress_track");
    track.borderScale = size.y / track.sprite.size.y;
    auto& bar = node.Spawn<Image>("Fill", fill);
    bar.borderScale = track.borderScale;
    // Text is 62% of the bar's height but at least 28: the default height of 44 would give 27.28,
    // so 28 is used.
    Label& label = AddLabel(node, "Text", {}, Styles::Outlined(std::max(size.y * 0.62f, 28.0f)));
    label.GetNode().SetAnchors(Anchor::kLeft, Anchor::kRight);
    return node.Add<ProgressBar>(bar.GetNode(), label);
}

}  // namespace frellow::Kit
