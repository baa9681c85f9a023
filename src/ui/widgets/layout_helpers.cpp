/*
 * Holds four independent layout aids: two act after a delay in real time, one checks a position at
 * intervals, and one arranges children when called.
 */
#include "ui/widgets/layout_helpers.h"

#include "engine/animation/tween.h"
#include "engine/core/time.h"

namespace frellow {

void SelfReloadUI::Refresh() {
    AfterRealTime(delay, [this] { ForceRefresh(); });
}

void SelfReloadUINew::OnEnable() {
    constexpr float kOffSeconds = 0.5f;
    LayoutGroup* group = GetNode().Get<LayoutGroup>();
    if (!group) return;
    group->SetEnabled(false);
    group->AfterRealTime(kOffSeconds, [group] { group->SetEnabled(true); });
}

void FixedLocalPosition::OnFrame() {
    constexpr float kTolerance = 0.00001f;
    counter_ += Time::Delta();
    if (counter_ <= delayIter) return;
    if (Length(GetNode().LocalPosition() - localPosition) >= kTolerance) GetNode().SetLocalPosition(localPosition);
    counter_ = 0;
}

void AutoPositionCard::AutoPositionChild() {
    std::vector<Node*> children = GetNode().Children();
    // Children about to be destroyed are still listed and would leave gaps in the row.
    std::erase_if(children, [](const Node* child) { return child->IsDoomed(); });
    // Three children get places -1, 0 and 1; four get -2 to 1, which at a distance of 50 is -100
    // to 50.
    auto place = -(std::ssize(children) / 2);
    for (Node* child : children) child->SetLocalPosition({static_cast<float>(place++) * distance, 0, 0});
}

}  // namespace frellow
