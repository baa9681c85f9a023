#pragma once

#include <string>
#include <string_view>

#include "engine/animation/tween.h"
#include "engine/graphics/label.h"

namespace frellow {

/// Counts a label from one number to another, in their short form.
class AnimValueText final : public Component {
public:
    void SetText(std::string_view text) { targetText->SetText(text); }

    /// Each replaces the running count, whose callback then never runs. The second writes "3/5".
    void RunNumberEffect(int from, int to, float duration, Action callback = {});
    void RunNumberEffect(int from, int to, int total, float duration, Action callback = {});

    /// At first the label of its own node, if there is one.
    Ref<Label> targetText;

private:
    void Build() override { targetText = GetNode().Get<Label>(); }
    void Count(int from, int to, std::string suffix, float duration, Action callback);

    Tween counting_;
};

}  // namespace frellow
