/*
 * Words the level's goal and shows it as a title, with an entrance at the start of a deal.
 * GetTitleData turns the goal into localized text and, when there is a limit, into what remains of
 * it, and SetData spreads that over the labels. ShowTitle plays the entrance, from near the foot
 * of the screen to the place where the layout put the title. The same data is fetched again when
 * the language changes.
 */
#include "flow/hud/travel_coin_text.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "flow/levels/level_controller.h"
#include "foundation/core/event_bus.h"
#include "foundation/core/game_constant.h"
#include "foundation/locale/locale_refresh_binder.h"
#include "foundation/locale/localization_helper.h"
#include "solitaire/cards/utils.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/settings/stats_manager.h"
#include "ui/kit/texts.h"

namespace frellow {
namespace {

using LocalizationHelper::Format;
using LocalizationHelper::Get;
using Solitaire::GameManager;

constexpr Vec2 kEntrancePosition{11, -1333};
constexpr float kEntranceScale = 1.2f;
constexpr Vec3 kPunch{0.2f};
constexpr int kPunchSwings = 4;
constexpr float kPunchElasticity = 0.8f;

/// The entrance is laid out for a booster bar at the foot of the screen. A banner ad that lifts the bar lifts the
/// entrance as far, so that the bar's lessons, which come with it, stay clear of the goal.
Vec2 EntrancePosition() {
    Vec2 position = kEntrancePosition;
    if (const Node* bar = GameManager::Instance()->bottomBar) {
        // The gap below the bar is measured in pixels and turned into canvas units: 150 pixels at
        // 1.5 pixels per unit raise the entrance by 100, from -1333 to -1233. Without a bar the
        // position stays as it is.
        position.y += (Screen::Size().y - Screen::RectOf(*bar).max.y) / Canvas::PixelsPerUnit();
    }
    return position;
}

// Aces and court cards get their letters, and other values their number, so 10 stays "10".
std::string RankOf(int value) {
    switch (value) {
        case Solitaire::kAce: return "A";
        case 11: return "J";
        case 12: return "Q";
        case Solitaire::kKing: return "K";
        default: return std::to_string(value);
    }
}

std::string DescribeCardGoal(const GoalParams& goal, bool isLimited) {
    const CardNewGoal& cards = goal.cards;
    const std::string zone = Get(goal.targetZone == TargetZone::FOUNDATIONS ? "foundation" : "tableau");
    // A value of 0 or less means that the rank does not matter, and the goal is worded by suit.
    // Otherwise it is worded by rank, and the suit is left out.
    if (cards.cardValue <= 0) {
        const std::string suit = Get("suit_" + Strings::ToLower(NameOf(cards.cardSuit)));
        // The arguments fill the places 0, 1 and 2 of the translation, so their order must match
        // its numbering.
        return Format(isLimited ? "move_any_0_1_cards_to_2_within_2" : "move_any_0_1_cards_to_2_within",
                      {cards.count, suit, zone});
    }
    return Format(isLimited ? "move_0_cards_with_number_1_to_2_within" : "move_0_cards_with_number_1_to_2",
                  {cards.count, RankOf(cards.cardValue), zone});
}

std::string Describe(const GoalDefinition& goal) {
    // Either limit selects the wording that ends in "within", because the amount itself is shown
    // in labels of its own.
    const bool isLimited = goal.params.moveLimit > 0 || goal.params.timeLimit > 0;
    switch (goal.GetModeGame()) {
        case EndGameMode::MoveCardToTarget: return DescribeCardGoal(goal.params, isLimited);
        case EndGameMode::TravelCoin:
            return Get(isLimited ? "collect_all_gold_coins_within" : "collect_all_gold_coins");
        default:
            return Format(isLimited ? "move_all_cards_to_the_0_within" : "move_all_cards_to_the_0",
                          {Get("foundation")});
    }
}

}  // namespace

TitleModeGameData TravelCoinText::GetTitleData() {
    GameManager& game = *GameManager::Instance();
    const GoalDefinition& goal = game.Goal().goal;
    TitleModeGameData data{.level = LevelController::Instance()->currentLevel, .require = Describe(goal)};
    // A move limit takes precedence when both are set. With a limit of 50 and 12 moves made, the
    // condition reads 38.
    if (goal.params.moveLimit > 0) {
        const int moves = Solitaire::StatsManager::Instance()->CurrentMoves();
        data.condition = std::to_string(std::abs(goal.params.moveLimit - moves));
        data.unitCondition = Get("moves");
    } else if (goal.params.timeLimit > 0) {
        // Held at 0 once the time is up: a limit of 120 seconds gives 75 left after 45, and 0
        // after 130.
        data.condition = Solitaire::Utils::GetTimestamp(std::max(goal.params.timeLimit - game.GetCurrentTime(), 0));
        data.unitCondition = Get("time_2");
    }
    // An empty condition stands for a goal without a limit, and SetData relies on that too.
    if (!data.condition.empty()) Log::Info("Tovan: SetCondition({})", data.condition);
    return data;
}

void TravelCoinText::OnCreate() {
    namespace Events = GameConstant::BatchEventName;
    // Taken before the first entrance moves the node, since ShowTitle has to bring it back here.
    _targetPosition = GetNode().Offset();
    titleCanvasGroup->alpha = 0;
    EventSystemServiceStatic::AddListener(*this, Events::OnCompleteStartAnimation, &TravelCoinText::ShowTitle);
    // A level loaded from a save gets its title without the entrance.
    EventSystemServiceStatic::AddListener(*this, Events::OnCompleteLoadSaveLevel,
                                          &TravelCoinText::CheckAndActivateTitle);
    LocalizeRefreshExtensions::LocalizeRefresh(*this, [this] {
        // Before the title has been shown there is nothing to translate, and SetData would make it
        // visible too early.
        if (_titleShown) CheckAndActivateTitle();
    });
}

void TravelCoinText::SetData(const TitleModeGameData& data) {
    _titleShown = true;
    titleCanvasGroup->alpha = 1;
    Kit::SetText(*textLevel, Phrase("level_0", data.level));

    const bool isLimited = !data.condition.empty();
    conditionGroup->SetActive(isLimited);
    if (isLimited) {
        SetTextCondition(data.condition);
        textUnitCondition->SetText(data.unitCondition);
    }
    // Only a basic goal without a limit is centred, as nothing stands beside it. The label that is
    // not used is emptied, so that no text of an earlier deal remains in it.
    const bool isCentred = !isLimited && GameManager::Instance()->Mode() == EndGameMode::Basic;
    textDescription->SetText(isCentred ? "" : data.require);
    textDescriptionCenter->SetText(isCentred ? data.require : "");
}

void TravelCoinText::SetTextCondition(const std::string& condition) {
    Log::Info("Tovan: SetTextCondition {}", condition);
    textCondition->SetText(condition);
}

void TravelCoinText::ShowTitle() {
    CheckAndActivateTitle();
    // The title starts at scale 0 at the entrance position, so it does not flash up in its final
    // place.
    Node& titleTransform = GetNode().SetScale(0).SetOffset(EntrancePosition());
    // Must follow CheckAndActivateTitle, because filling in the title sets the alpha to 1.
    titleCanvasGroup->alpha = 0;
    // Appended steps follow one another, and a joined step runs along with the one before it. The
    // title swells to 1.2 while it fades in, waits, gives a punch, then shrinks to 1 while it
    // moves to its place.
    Sequence(*this)
        .Append(TweenScale(titleTransform, kEntranceScale, showDuration).Ease(OutBounce))
        .Join(Fade(*titleCanvasGroup, 1, showDuration))
        .Pause(delay)
        .Append(PunchScale(titleTransform, kPunch, punchTime, kPunchSwings, kPunchElasticity))
        .Append(TweenScale(titleTransform, 1, moveDuration).Ease(InQuad))
        .Join(TweenOffset(titleTransform, _targetPosition, moveDuration).Ease(InQuad));
}

}  // namespace frellow
