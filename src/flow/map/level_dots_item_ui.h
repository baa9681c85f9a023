#pragma once

#include <functional>

#include "engine/graphics/label.h"
#include "engine/scene/node.h"

namespace frellow {

/// Hears which level's dot was tapped.
using LevelAction = std::function<void(int level)>;

/// One level on the map: passed, current or locked, and perhaps hard. Its button is named as in "Level12".
class LevelDotsItemUi : public Component {
public:
    virtual void Load(int newLevel);
    void OnClick() const;

    LevelAction onClick;

protected:
    void Build() override;
    /// A small picture on the rim, in this direction from the middle.
    Node& AddMark(std::string name, std::string_view sprite, float degrees);

private:
    int level = 0;
    Ref<Node> lockedObject;
    Ref<Node> passedObject;
    Ref<Node> currentLevelObject;
    Ref<Node> hardIcon;
    Ref<Node> marks_;
    Ref<Label> levelText;
};

/// A dot that also marks a level that draws three cards, and one that asks for travel coins.
class ClassicLevelDotsItemUi final : public LevelDotsItemUi {
public:
    void Load(int newLevel) override;

private:
    void Build() override;

    Ref<Node> flip3CardIcon;
    Ref<Node> travelCoinIcon;
};

}  // namespace frellow
