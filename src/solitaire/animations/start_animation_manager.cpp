/*
 * Plays the deal over a finished layout: the real cards are hidden, copies fly out of the dummy
 * stock, and each card reappears where its copy lands. Launches are 0.05 seconds apart and a
 * flight takes 0.2, so about four copies are in the air at once. At the end the dummy stock flies
 * to the stock pile; its landing shows the remaining cards and tells the game that the animation
 * is complete.
 */
#include "solitaire/animations/start_animation_manager.h"

#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/looks/card_sprite_manager.h"
#include "solitaire/settings/settings_manager.h"
#include "solitaire/table_geometry.h"
#include "ui/popups/top_canvas.h"

namespace frellow::Solitaire {
namespace {

constexpr Vec3 kDealerPosition{0, -520, -60};
constexpr float kFlightSeconds = 0.2f;
constexpr float kIntervalSeconds = 0.05f;

}  // namespace

void StartAnimationManager::Build() {
    fakeStock = AddCardPicture(GetNode(), CardSpriteManager::backCardSprite(), kDealerPosition).SetActive(false);
}

// The flag tells whether a deal was cut short, so a blocker raised by something else is left
// alone.
void StartAnimationManager::OnDisable() {
    // The blocker outlives the table.
    if (std::exchange(isDealing_, false)) TopCanvas::Instance()->blockTouch->SetActive(false);
}

void StartAnimationManager::StartAnimation(Action callback) {
    GameManager::Instance()->isRunningStarAnimation = true;
    fakeStock->SetActive(true);
    Start(Deal(std::move(callback)));
}

Routine StartAnimationManager::Deal(Action callback) {
    GameManager& game = *GameManager::Instance();
    isDealing_ = true;
    TopCanvas::Instance()->blockTouch->SetActive(true);
    SettingsManager::Instance()->PlaySetUpCardOneShot();
    game.SetBlocked(true);
    const CardSet cards = game.AllCards();
    for (Card* card : cards) card->GetNode().SetActive(false);
    co_await EndOfFrame();

    // Goes across the columns row by row and skips those that are too short. A card beyond the
    // last row counted here would simply appear when the dummy stock lands.
    for (int row = 0; row < kColumnCount; ++row) {
        for (const Ref<SnapManager>& column : game.GetTableauSnapManagers()) {
            if (row >= column->GetCardCount()) continue;
            Launch(*column->AttachedCards()[row]);
            co_await Seconds(kIntervalSeconds);
        }
    }

    const Vec3 stock = game.StockSnapManager().GetNode().Position();
    // The last card left 0.05 seconds ago and needs 0.2, so it is down before this flight ends.
    TweenPosition(*fakeStock, {Vec2(stock), fakeStock->Position().z}, kFlightSeconds)
        .Ease(InOutCubic)
        .OnComplete(*fakeStock, [this, cards] {
            for (Card* card : cards) {
                if (card) card->GetNode().SetActive(true);
            }
            fakeStock->SetActive(false);
            GameManager::Instance()->OnCompleteStartAnimation();
        });

    // Reached while the dummy stock is still flying. The block set on the game above is not lifted
    // here.
    isDealing_ = false;
    TopCanvas::Instance()->blockTouch->SetActive(false);
    if (callback) callback();
}

void StartAnimationManager::Launch(Card& card) {
    const Image& side = card.IsFaceDown() ? *card.backFace : *card.frontFace;
    const Vec3 place = card.GetNode().Position();
    const Vec3 from = fakeStock->Position();
    // With the dummy stock at z -60, a card at z -2 flies at -63 and one at -3 at -64, so the
    // copies keep the cards' order in depth.
    const float depth = from.z + place.z - 1;
    Node& copy = AddCardPicture(GetNode(), side.sprite, {Vec2(from), depth});
    // The travel coin that the card shows flies in with it.
    const Node* coin = side.GetNode().Find("Coin");
    if (coin && coin->IsActive()) {
        copy.AddChild("Coin")
            .SetSize(coin->Size())
            .SetLocalPosition(coin->LocalPosition())
            .Add<Image>(coin->Get<Image>()->sprite)
            .oneSided = true;
    }
    TweenPosition(copy, {Vec2(place), depth}, kFlightSeconds).Ease(InOutCubic).OnComplete(card, [&card, &copy] {
        card.GetNode().SetActive(true);
        copy.Destroy();
    });
}

}  // namespace frellow::Solitaire
