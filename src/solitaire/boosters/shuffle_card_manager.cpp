/*
 * Redistributes the values of the unplayed cards while the card objects keep their piles, places
 * and states. One routine locks the input, waits for loose cards to land, swaps the values and
 * then plays the animation, in which plain backs stand in for the hidden cards. The lock is lifted
 * after the animation, but the shuffling flag holds for another pause, so a second shuffle cannot
 * start before then.
 */
#include "solitaire/boosters/shuffle_card_manager.h"

#include "solitaire/cards/card.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/hints/hint_manager.h"
#include "solitaire/looks/card_sprite_manager.h"
#include "solitaire/settings/settings_manager.h"
#include "solitaire/table_geometry.h"

namespace frellow::Solitaire {
namespace {

constexpr char kShuffleClip[] = "Shuffle2";
// Longer than a flight, so the backs have reached the stock before the deck takes their place.
constexpr float kPauseSeconds = 0.5f;
constexpr float kFlightSeconds = 0.25f;
constexpr float kRiffleSeconds = 1.25f;
constexpr int kDeckPictures = 12;

/// In front of every card, and in the open part of the table.
constexpr Vec3 kDeckPosition{0, -260, -200};

/// The deck comes down from the stock, splits in two, is riffled together card by card, and goes back.
Clip RiffleClip(Node& deck) {
    const Vec3 atStock(Vec2(kStockPosition), kDeckPosition.z);
    Clip clip(kRiffleSeconds);
    clip.LocalPosition(deck, {{0, atStock},
                              {0.22f, kDeckPosition, InOutCubic},
                              {1.03f, kDeckPosition},
                              {kRiffleSeconds, atStock, InOutCubic}});
    clip.Scale(deck, {{0, Vec3(1)}, {0.22f, Vec3(1.5f)}, {1.03f, Vec3(1.5f)}, {kRiffleSeconds, Vec3(1)}});

    // Even pictures go left and odd ones right, then drop back in turn from the bottom up, which
    // interleaves the halves. The last, layer 11, drops at 0.835 and lies at 0.985, before the
    // deck leaves at 1.03; more pictures or a longer step would need later keys.
    for (int index = 0; index < kDeckPictures; ++index) {
        const auto layer = static_cast<float>(index);
        const float side = index % 2 == 0 ? -1 : 1;
        const float dropsAt = 0.45f + 0.035f * layer;
        const Vec3 stacked(0, layer, -layer);
        const Vec3 apart = stacked + Vec3(side * (105 + 3 * layer), 3 * layer, 0);

        Node& card = AddCardPicture(deck, CardSpriteManager::backCardSprite(), {});
        clip.LocalPosition(
            card, {{0.2f, stacked}, {0.4f, apart, OutCubic}, {dropsAt, apart}, {dropsAt + 0.15f, stacked, OutQuad}});
        clip.Angle(card, {{0.2f, 0}, {0.4f, side * 14, OutCubic}, {dropsAt, side * 14}, {dropsAt + 0.15f, 0, OutQuad}});
    }
    return clip;
}

}  // namespace

void ShuffleCardManager::Build() {
    fakeCardHolder = GetNode().AddChild("Flying backs");
    Node& deck = GetNode().AddChild("Deck").SetActive(false);
    fakeShuffleAnimation = deck.Add<Animator>();
    // Building the clip also adds the twelve pictures to the deck, so it is done once, here, and
    // the clip is replayed.
    fakeShuffleAnimation->AddClip(kShuffleClip, RiffleClip(deck));
    deck.SetPosition({Vec2(kStockPosition), kDeckPosition.z});
}

void ShuffleCardManager::OnShuffleButtonClick() {
    askShufflePopup->SetActive(true);
}

void ShuffleCardManager::OnConfirmCancel() {
    askShufflePopup->SetActive(false);
}

bool ShuffleCardManager::DoShuffle() {
    if (isShuffling || HintManager::Instance()->isHinting || GameManager::Instance()->CheckCompleteAllStock()) {
        return false;
    }
    Start(Run());
    return true;
}

Routine ShuffleCardManager::Run() {
    GameManager& game = *GameManager::Instance();
    isShuffling = true;
    game.ShowBlockRaycast(true);
    game.SetBlocked(true);
    co_await Seconds(kPauseSeconds);

    // A card that was on its way has landed by now, and its landing has freed the lock.
    co_await Until([&game] { return !game.HasLooseCards(); });
    game.SetBlocked(true);
    // Gathered only after the wait, when no card is between piles; the same set then serves the
    // logic and the animation.
    const CardSet cards = game.UnplayedCards();
    DoShuffleLogic(cards);
    co_await Animate(cards);

    game.OnShuffle();
    game.SetBlocked(false);
    game.ShowBlockRaycast(false);
    co_await Seconds(kPauseSeconds);
    isShuffling = false;
    game.StockSnapManager().SaveInitialCardTrackOrder();
}

// Values are only exchanged: cards showing 5, 9 and King may come to show King, 5 and 9, but none
// is lost or doubled. An empty set changes nothing.
void ShuffleCardManager::DoShuffleLogic(const CardSet& cards) {
    std::vector<CardTpl> faces;
    for (const Card* card : cards) faces.push_back(card->GetCardValue());
    GameManager::Shuffle(faces);
    for (std::size_t index = 0; index < cards.size(); ++index) cards[index]->SetCardValue(faces[index]);
}

Routine ShuffleCardManager::Animate(CardSet cards) {
    SettingsManager::Instance()->PlaySetUpCardOneShot();
    for (Card* card : cards) {
        // The hidden card stays where it is, so its position can be read again for the flight
        // back.
        const Vec3 place = card->GetNode().SetActive(false).Position();
        Node& back = AddCardPicture(*fakeCardHolder, CardSpriteManager::backCardSprite(), place);
        TweenPosition(back, {Vec2(kStockPosition), place.z}, kFlightSeconds).Ease(InOutCubic);
    }
    co_await Seconds(kPauseSeconds);

    fakeCardHolder->SetActive(false);
    fakeShuffleAnimation->GetNode().SetActive(true);
    fakeShuffleAnimation->SetTrigger(kShuffleClip);
    // The wait equals the clip's length, so the deck is back at the stock when it is hidden.
    co_await Seconds(kRiffleSeconds);

    fakeShuffleAnimation->GetNode().SetActive(false);
    fakeCardHolder->SetActive(true);
    for (std::size_t index = 0; index < cards.size(); ++index) {
        // Back number `index` belongs to card number `index`, because the backs were added in the
        // order of `cards`. The holder must therefore be empty when a shuffle starts.
        Node& back = *fakeCardHolder->Children().at(index);
        TweenPosition(back, cards[index]->GetNode().Position(), kFlightSeconds).Ease(InOutCubic);
    }
    co_await Seconds(kFlightSeconds);

    for (Card* card : cards) card->GetNode().SetActive(true);
    // Leaves the holder empty, so that the next shuffle's indices match again.
    fakeCardHolder->DestroyChildren();
}

}  // namespace frellow::Solitaire
