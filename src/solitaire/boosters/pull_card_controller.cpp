/*
 * Offers an Ace or a King through a button laid over an empty pile, and flies the card there once
 * the reward is granted. A timer in the frame update shows, moves or hides the buttons as the
 * board changes. A tap pauses the game and opens the offer; buying requests the reward, whose
 * callback starts a routine that waits for the table to rest. Target and card are looked up afresh
 * at each stage, because the board can change in between.
 */
#include "solitaire/boosters/pull_card_controller.h"

#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "foundation/config/game_config_controller.h"
#include "foundation/core/event_bus.h"
#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/table_geometry.h"
#include "solitaire/touch/touch_manager.h"
#include "ui/kit/kit.h"

namespace frellow::Solitaire {
namespace {

constexpr float kUpdateSeconds = 0.2f;

// The values of the remote switches.
constexpr int kOn = 1;
constexpr int kOnAfterFirstRecycle = 2;

bool IsEmpty(const SnapManager* pile) {
    return pile->Members().empty();
}

// Null counts as no King, so a pile's top card can be passed in unchecked.
bool IsVisibleKing(const Card* card) {
    return card && card->Value() == kKing && !card->IsFaceDown();
}

/// Whether a King is still hidden, and the player has none to move to an empty column.
bool NeedsKing() {
    // An open King on the talon can be played at once, so no aid is needed. Only the top card is
    // looked at: a King deeper in the talon counts as hidden.
    const GameManager& game = *GameManager::Instance();
    if (IsVisibleKing(game.TalonSnapManager().GetTopCard())) return false;

    int inView = 0;
    for (const SnapManager* foundation : game.GetFoundationSnapManagers())
        inView += IsVisibleKing(foundation->GetTopCard());
    for (const SnapManager* column : game.GetTableauSnapManagers()) {
        const CardSet& cards = column->Members();
        if (cards.empty()) continue;
        // An open King with cards beneath it could itself move to the empty column, which rules
        // the aid out. One at the base of a column gains nothing by moving and is merely counted.
        if (std::any_of(cards.begin() + 1, cards.end(), IsVisibleKing)) return false;
        inView += IsVisibleKing(cards.front());
    }
    // One King on a foundation and two at column bases make 3, which is below 4, so one is still
    // to be found.
    return inView < kSuitCount;
}

}  // namespace

void PullCardController::Build() {
    namespace Tracking = GameConstant::TrackingKey;
    // Assigning the whole struct also resets `panel` and `isOn`, so the panels are added
    // afterwards.
    ace_ = {PullOffer::Kind::PullA, kAce, "pull_a", "need_pull_card_a", "pull_A_card", Tracking::pull_Ace_Card};
    king_ = {PullOffer::Kind::PullK, kKing, "pull_k", "need_pull_card_k", "pull_K_card", Tracking::pull_K_Card};
    ace_.panel = AddPanel(ace_, "PullA");
    king_.panel = AddPanel(king_, "PullK");
}

Node& PullCardController::AddPanel(const Aid& aid, std::string name) {
    Node& panel = GetNode().AddChild(std::move(name)).SetSize(kCardSize).SetActive(false);
    panel.SetTag(TouchManager::PullCardCanvas_Tag);
    // The handler keeps a reference to the aid, so `aid` must be one of the two members and not a
    // temporary.
    Kit::MakeButton(panel).clicked.Connect(*this, [this, &aid] { Offer(aid); });

    Node& chip = panel.Spawn<Image>("Chip", "ui/button_blue").GetNode().Place({0, -62}, {112, 60});
    chip.Get<Image>()->borderScale = 0.45f;
    Kit::AddIcon(chip, "icons/ad_white", 46).GetNode().SetOffset({0, 3});
    return panel;
}

void PullCardController::OnFirstFrame() {
    const GameConfig& config = *GameConfigController::Instance();
    // With the value 2 the Ace's aid starts off and is turned on by the first replenishing of the
    // stock.
    ace_.isOn = config.Subtle_Show_Pull_A == kOn;
    king_.isOn = config.Pull_K_Avalable == kOn;
    EventSystemServiceStatic::AddListener(*this, GameConstant::BatchEventName::OnReplinishStock,
                                          &PullCardController::OnReplinishStock);
}

void PullCardController::OnReplinishStock() {
    if (GameConfigController::Instance()->Subtle_Show_Pull_A == kOnAfterFirstRecycle) ace_.isOn = true;
}

// The flag comes first in importance: without it the next timed update would show the buttons
// again. Nothing here clears it.
void PullCardController::ForceHide() {
    isComplete_ = true;
    ShowOver(ace_, nullptr);
    ShowOver(king_, nullptr);
}

void PullCardController::OnFrame() {
    timeCounter -= Time::Delta();
    if (timeCounter >= 0) return;
    // The timer restarts before the checks below, so an update skipped during a touch is tried
    // again 0.2 seconds later, and the buttons stay put meanwhile.
    timeCounter = kUpdateSeconds;
    if (isComplete_ || TouchManager::Instance()->isTouching || !GameManager::Instance()->IsInit()) return;

    if (ace_.isOn) ShowOver(ace_, TargetOf(ace_));
    if (king_.isOn) ShowOver(king_, NeedsKing() ? ColumnForKingPanel() : nullptr);
}

/// The button stays over its column for as long as that is empty.
SnapManager* PullCardController::ColumnForKingPanel() {
    const Piles& columns = GameManager::Instance()->GetTableauSnapManagers();
    if (IsEmpty(columns.at(lastKTableauIndex))) return columns[lastKTableauIndex];

    const auto column = std::ranges::find_if(columns, IsEmpty);
    if (column == columns.end()) return nullptr;
    lastKTableauIndex = static_cast<int>(column - columns.begin());
    return *column;
}

void PullCardController::ShowOver(const Aid& aid, const SnapManager* pile) const {
    Node& panel = aid.panel->SetActive(pile != nullptr);
    if (!pile) return;
    const Rect slot = Screen::RectOf(pile->GetNode());
    panel.SetPosition(Screen::ToWorldOf(panel, slot.Center()));
    // Pixels become canvas units, then a fraction of a card's width. A slot half a card wide gives
    // 0.5, and dividing the tap size by 0.5 doubles it, which cancels the panel's scale.
    const float scale = slot.Size().x / Canvas::PixelsPerUnit() / kCardSize.x;
    panel.SetScale(scale);
    // The least tap area is the screen's, however small the table is drawn.
    panel.Get<Button>()->leastTapSize = Vec2(Metrics::kLeastTapArea / scale);
}

void PullCardController::Offer(const Aid& aid) {
    if (!GameManager::Instance()->IsFree()) return;
    GameManager::Instance()->SetPaused(true);

    // Both ways out of the offer must run this, or the game would stay paused. `buy` runs it even
    // when `Buy` returns early because the target or the card is gone.
    const auto resume = [] { GameManager::Instance()->SetPaused(false); };
    const auto buy = [this, &aid, resume](PriceInfo::Currency currency) {
        Buy(aid, currency);
        resume();
        Use<TableHost>().HidePullOffer();
    };
    Use<TableHost>().OfferPull({.kind = aid.kind,
                                .titleKey = std::string(aid.titleKey),
                                .descriptionKey = std::string(aid.descriptionKey),
                                .onBuy = Owned(*this, buy),
                                .onCloseWithOutBuy = Owned(*this, resume)});
}

void PullCardController::Buy(const Aid& aid, PriceInfo::Currency currency) {
    const SnapManager* target = TargetOf(aid);
    if (!target) return;
    ShowOver(aid, target);
    if (!CardOf(aid)) return;
    Use<TableHost>().RequestReward(Owned(*this, [this, &aid] { Start(Pull(aid)); }), std::string(aid.placement),
                                   currency == PriceInfo::Currency::adsTicket);
}

// The aid is taken by value, so the routine holds its own copy while it is suspended.
Routine PullCardController::Pull(Aid aid) {
    // The table may have moved on while the ad played.
    co_await Until([] { return GameManager::Instance()->IsAtRest(); });
    SnapManager* target = TargetOf(aid);
    Card* card = CardOf(aid);
    if (!target || !card || GameManager::Instance()->HasWon()) co_return;

    // The empty set sends this card alone, and a lone NORMAL flight is what turns a face-down card
    // up on its way.
    card->MoveTo(*target, {}, MoveTypes::NORMAL);
    ShowOver(aid, nullptr);
    Use<TableHost>().ReportEvent(aid.analyticsEvent);
}

/// The last empty foundation, or the first empty column.
SnapManager* PullCardController::TargetOf(const Aid& aid) {
    const GameManager& game = *GameManager::Instance();
    SnapManager* target = nullptr;
    for (SnapManager* pile : aid.value == kAce ? game.GetFoundationSnapManagers() : game.GetTableauSnapManagers()) {
        // With piles 1 and 3 empty, an Ace overwrites its first find and gets 3, while a King
        // keeps 1.
        if (IsEmpty(pile) && (!target || aid.value == kAce)) target = pile;
    }
    return target;
}

// Gives the first match in the order of the unplayed cards, whatever its suit, or null when all of
// that value are in play.
Card* PullCardController::CardOf(const Aid& aid) {
    for (Card* card : GameManager::Instance()->UnplayedCards()) {
        if (card->Value() == aid.value) return card;
    }
    return nullptr;
}

}  // namespace frellow::Solitaire
