/*
 * Shows one level of the map as a button whose look depends on how the level compares with the
 * player's highest. Build makes the pictures for all states once, and each Load switches them on
 * or off, so a dot can be loaded again for another level. The derived dot extends both steps and
 * calls the base first.
 */
#include "flow/map/level_dots_item_ui.h"

#include "foundation/config/game_config_controller.h"
#include "foundation/core/fb_utils.h"
#include "ui/kit/kit.h"
#include "ui/widgets/attention.h"

namespace frellow {
namespace {

constexpr float kDotSize = 128;
constexpr float kCurrentScale = 1.3f;
constexpr TextStyle kPassedNumber = Styles::Outlined(48, Palette::kGreenRim);
constexpr TextStyle kCurrentNumber = Styles::Outlined(58, Palette::kGoldRim);

}  // namespace

void LevelDotsItemUi::Build() {
    Node& dot = GetNode().SetSize(Vec2(kDotSize));
    // The level is read at the moment of the tap, so a dot that was loaded again reports its new
    // level.
    Kit::MakeButton(dot).clicked.Connect(*this, [this] { OnClick(); });
    lockedObject = dot.Spawn<Image>("Locked", "map/dot_locked").GetNode();
    passedObject = dot.Spawn<Image>("Passed", "map/dot_passed").GetNode();
    currentLevelObject = dot.AddChild("Current");
    Node& halo = currentLevelObject->Spawn<Image>("Halo", "ui/circle", kWhite.WithAlpha(0.4f)).GetNode();
    halo.SetSize(Vec2(196)).Add<ScaleHelper>().scaleTo = Vec3(1.14f);
    currentLevelObject->Spawn<Image>("Dot", "map/dot_current");

    // The number and the small icons share this node, so that one scale enlarges them together on
    // the current level.
    marks_ = dot.AddChild("Marks");
    levelText = Kit::AddLabel(*marks_, "Number", {}, kPassedNumber, {94, 80});
    hardIcon = AddMark("Hard", "icons/hard", 135);
}

Node& LevelDotsItemUi::AddMark(std::string name, std::string_view sprite, float degrees) {
    // 64 is half of kDotSize. The closest marks, at -40 and 45 degrees, stand about 86 apart, so
    // icons of 56 do not touch.
    return Kit::AddIcon(*marks_, sprite, 56).GetNode().SetName(std::move(name)).SetOffset(Heading(degrees) * 64.0f);
}

void LevelDotsItemUi::Load(int newLevel) {
    level = newLevel;
    const int highest = FBUtils::GetClassicLevel();
    GetNode().SetName(fmt::format("Level{}", level));
    levelText->SetText(level > highest ? "" : std::to_string(level));
    levelText->SetStyle(level == highest ? kCurrentNumber : kPassedNumber);
    marks_->SetScale(level == highest ? kCurrentScale : 1);
    // Just one of the three states holds: with 12 as the highest level, 11 is passed, 12 is
    // current and 13 is locked and has no number.
    currentLevelObject->SetActive(level == highest);
    passedObject->SetActive(level < highest);
    lockedObject->SetActive(level > highest);
    hardIcon->SetActive(GameConfigController::Instance()->IsLevelApplyHardIcon(level));
}

void LevelDotsItemUi::OnClick() const {
    if (onClick) onClick(level);
}

void ClassicLevelDotsItemUi::Build() {
    // The base creates marks_, which AddMark needs.
    LevelDotsItemUi::Build();
    flip3CardIcon = AddMark("FlipThree", "icons/flip_three", -40);
    travelCoinIcon = AddMark("TravelCoin", "icons/travel_coin", 45);
}

void ClassicLevelDotsItemUi::Load(int newLevel) {
    LevelDotsItemUi::Load(newLevel);
    const GameConfigController& config = *GameConfigController::Instance();
    flip3CardIcon->SetActive(config.IsLevelApplyFlip3Cards(newLevel));
    travelCoinIcon->SetActive(config.GetGoalConfig(newLevel).goal.GetModeGame() == EndGameMode::TravelCoin);
}

}  // namespace frellow
