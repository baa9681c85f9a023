/*
 * Builds the page of rules from four lessons, each a picture beside a title and a text. AddLesson
 * makes the frame and gives back its patch of felt, and the Draw functions then place cards,
 * arrows and a hand on it. Positions are counted from the middle of the felt, and whatever is
 * added later lies on top.
 */
#include "flow/hud/popup_how_to_play.h"
#include "solitaire/game/game_manager.h"
#include "solitaire/looks/card_sprite_manager.h"
#include "ui/kit/kit.h"
#include "ui/widgets/block_game_ui.h"

namespace frellow {
namespace {

constexpr float kPanelWidth = 980;
constexpr Vec2 kLessonSize{880, 290};
constexpr Vec2 kPictureSize{430, 262};
constexpr Vec2 kCardSize{105, 150};
constexpr float kCardStep = 45;
constexpr Color kFelt = Color::Hex(0x17794a);

/// Gives the patch of felt for the lesson's picture.
Node& AddLesson(Node& body, Phrase title, Phrase text) {
    constexpr float kMargin = 14;
    // One margin to the left of the picture and two between it and the text: 430 + 42 = 472. With
    // 20 kept free at the right, 388 of the lesson's 880 units remain for words.
    constexpr float kTextLeft = kPictureSize.x + 3 * kMargin;
    Node& lesson = Kit::AddInset(body, "Lesson", kLessonSize);
    const TextStyle heading = Styles::kHeading.Sized(44).Aligned(Anchor::kLeft);
    // Of the lesson's 290 units, 24 above and 206 below leave a strip 60 high for the title. The
    // text below it begins at 90 and has 184.
    Kit::AddLabel(lesson, "Title", std::move(title), heading).GetNode().Stretch({kTextLeft, 24, 20, 206});
    const TextStyle words = Styles::kDetail.Wrapped().Aligned(Anchor::kTopLeft);
    Kit::AddLabel(lesson, "Text", std::move(text), words).GetNode().Stretch({kTextLeft, 90, 20, 16});
    Node& picture = lesson.Spawn<Image>("Picture", "ui/rounded_24", kFelt).GetNode();
    // The centre lies at 14 + 215 = 229 from the left edge. The height of 262 leaves the same
    // margin of 14 above and below.
    return picture.Place({kMargin + kPictureSize.x / 2, 0}, kPictureSize, Anchor::kLeft);
}

Node& AddCard(Node& picture, std::string_view sprite, Vec2 position) {
    const Sprite card = Solitaire::CardSpriteManager::PictureNamed(sprite);
    return picture.AddChild("Card").Place(position, kCardSize).Add<Image>(card).GetNode();
}

void AddArrow(Node& picture, std::string_view sprite, Vec2 position) {
    picture.AddChild("Arrow").Place(position, Vec2(60)).Add<Image>(sprite, Palette::kPaleGold);
}

// The hand is a child of the card, so it follows the card's place and tilt.
void AddHand(Node& card) {
    Node& hand = card.AddChild("Hand").Place({26, -62}, {80, 96}).Add<Image>("ui/hand").GetNode();
    // Shrinks to 0.88 and grows back, 0.6 seconds each way, for as long as the hand exists.
    TweenScale(hand, 0.88f, 0.6f).Ease(InOutSine).Loops(kForever, LoopMode::Yoyo);
}

void DrawFoundation(Node& picture) {
    // The cards are 105 wide and stand 50 apart, so each one covers a little over half of the one
    // before. They have to be added in rising order for the ace to lie at the bottom.
    AddCard(picture, "cards/A_hearts", {-150, 0});
    AddCard(picture, "cards/2_hearts", {-100, 0});
    AddCard(picture, "cards/3_hearts", {-50, 0});
    AddArrow(picture, "ui/arrow_right", {48, 0});
    AddCard(picture, "cards/K_hearts", {146, 0});
}

void DrawColumn(Node& picture) {
    AddCard(picture, "cards/9_spades", {-120, kCardStep});
    AddCard(picture, "cards/8_diamonds", {-120, 0});
    AddArrow(picture, "ui/arrow_left", {0, -20});
    // The black seven belongs on the red eight at the left. Its tilt and the hand mark it as the
    // card to move.
    AddHand(AddCard(picture, "cards/7_clubs", {116, 0}).SetAngle(-6));
}

void DrawEmptyColumn(Node& picture) {
    AddCard(picture, "table/slot_king", {-120, 0});
    AddArrow(picture, "ui/arrow_left", {0, 0});
    // Half a step up and half a step down, 22.5 each, centre the pair on the arrow while keeping
    // the usual 45 between two cards of a column.
    AddCard(picture, "cards/K_spades", {120, kCardStep / 2});
    AddCard(picture, "cards/Q_hearts", {120, -kCardStep / 2});
}

void DrawStock(Node& picture) {
    AddCard(picture, "cards/5_diamonds", {-120, 0});
    AddArrow(picture, "ui/arrow_left", {0, 0});
    // A second back, shifted by 6 to the right and down and added first, shows from under the top
    // one and makes it look like a pile.
    AddCard(picture, "cards/Card_back_0", {126, -6});
    AddHand(AddCard(picture, "cards/Card_back_0", {120, 0}));
}

}  // namespace

void PopupHowToPlay::Build() {
    const Kit::Frame panel = BuildPanel("how_to_play", kPanelWidth);
    // Without the close button, the button at the foot of the panel is the way on, and it tells
    // the game manager that play may begin.
    panel.close.GetNode().SetActive(false);
    GetNode().Add<BlockGameUI>().pauseGame = true;
    panel.body.Get<StackLayout>()->spacing = 18;
    // The body stacks its children in the order they are added, so the order of these calls is the
    // order of the lessons.
    DrawFoundation(AddLesson(panel.body, "lesson_foundation", "lesson_foundation_text"));
    DrawColumn(AddLesson(panel.body, "lesson_column", "lesson_column_text"));
    DrawEmptyColumn(AddLesson(panel.body, "lesson_king", "lesson_king_text"));
    DrawStock(AddLesson(panel.body, "lesson_stock", "lesson_stock_text"));
    Kit::AddButton(panel.body, "LetsPlay", "lets_play").clicked.Connect(*this, [] {
        Solitaire::GameManager::Instance()->OnLetPlayButtonClick();
    });
}

}  // namespace frellow
