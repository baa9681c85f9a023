#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace frellow {

/// The side of its button toward which a bubble reaches.
enum class TutorialRect { Left, Right };

/// What a bubble says, already localized, and where.
struct BoosterTutorialData {
    TutorialRect rect = TutorialRect::Left;
    std::string description;
};

/// The speech bubble that introduces a booster.
class BoosterTutorial final : public Component {
public:
    /// The seconds for which it stays.
    static constexpr float TimeExit = 10;

    /// Fills it and shows it.
    void SetData(const BoosterTutorialData& data);
    /// Fades out and destroys its node.
    void Hide();

private:
    void Build() override;
    Tween Slide(float alpha, float height, float seconds);

    Ref<Node> leftGroup_;
    Ref<Node> rightGroup_;
    Ref<Node> childHolder_;
    Ref<FadeGroup> canvasGroup_;
};

}  // namespace frellow
