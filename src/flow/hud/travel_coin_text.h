#pragma once

#include <string>

#include "engine/graphics/label.h"
#include "engine/ui/canvas.h"

namespace frellow {

/// What the level banner says.
struct TitleModeGameData {
    int level = 0;
    /// The goal in words.
    std::string require;
    /// The moves or time left, and their unit. Empty without a limit.
    std::string condition;
    std::string unitCondition;
};

/// The level banner: the level's number, its goal and what is left of its limit. It flies in after the deal.
class TravelCoinText final : public Component {
public:
    static TitleModeGameData GetTitleData();

    /// Fills the banner and plays its entrance.
    void ShowTitle();
    /// Only fills it.
    void CheckAndActivateTitle() { SetData(GetTitleData()); }
    void SetData(const TitleModeGameData& data);
    void SetTextCondition(const std::string& condition);

    /// Free room beside the level's number.
    Ref<Node> goalHolder;

    /// The seconds of the entrance's four steps.
    float showDuration = 1;
    float delay = 1;
    float punchTime = 0.2f;
    float moveDuration = 1.2f;

private:
    void Build() override;
    void OnCreate() override;

    Ref<Label> textLevel;
    Ref<Label> textDescription;
    Ref<Label> textDescriptionCenter;
    Ref<Node> conditionGroup;
    Ref<Label> textCondition;
    Ref<Label> textUnitCondition;
    Ref<FadeGroup> titleCanvasGroup;
    Vec2 _targetPosition{};
    bool _titleShown = false;
};

}  // namespace frellow
