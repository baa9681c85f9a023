#include "app/scenes/engine_gallery.h"

#include <fmt/core.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace frellow {
namespace {

constexpr Color kInk = Color::Hex(0x6b4210);
constexpr TextStyle kBody{.size = 34, .color = kInk, .weight = FontWeight::Medium, .align = Anchor::kLeft};
constexpr TextStyle kHeading{
    .size = 72, .weight = FontWeight::Black, .outline = 6, .outlineColor = Color::Hex(0x8c1023), .shadow = 3};
constexpr TextStyle kCaption{
    .size = 56, .weight = FontWeight::Black, .outline = 4.5f, .outlineColor = Color::Hex(0x1b7334), .shadow = 2};
constexpr int kRows = 30;

struct Sample {
    const char* text;
    FontScript script = FontScript::Latin;
};

constexpr Sample kSamples[] = {
    {"Build each suit from <color=#c81e35>Ace</color> to <size=46>King</size>. A long line wraps where a word ends, "
     "và tiếng Việt giữ đủ dấu."},
    {"Соберите каждую масть от <color=#c81e35>туза</color> до <size=46>короля</size>. Длинная строка переносится."},
    {"<color=#c81e35>エース</color>から<size=46>キング</"
     "size>まで順番に重ねましょう。長い行は、自動的に折り返されます。",
     FontScript::Japanese},
    {"<color=#c81e35>에이스</color>부터 <size=46>킹</size>까지 차례대로 쌓으세요. 긴 줄은 단어가 끝나는 곳에서 "
     "바뀝니다.",
     FontScript::Korean},
};

/// Shows as much of the world as the canvas does, whatever the shape of the window.
class CanvasFitter final : public Component {
    void OnLateFrame() override {
        GetNode().Get<Camera>()->orthographicSize = Screen::Size().y / Canvas::PixelsPerUnit() / 2;
    }
};

void BuildTable() {
    Node& backdrop = Node::Create("Backdrop").Add<Canvas>(-1).GetNode();
    Image& felt = backdrop.Spawn<Image>("Felt", "backgrounds/table_0");
    felt.mode = Image::Mode::Cover;
    felt.GetNode().Stretch();

    Node::Create("Camera").Add<Camera>().GetNode().Add<CanvasFitter>();
    Node& hand = Node::Create("Hand").SetOffset({0, 60});
    float angle = 30;
    for (const char* card : {"Card_back_0", "10_hearts", "J_clubs", "Q_diamonds", "K_spades", "A_hearts"}) {
        Image& face = hand.Spawn<Image>(card, fmt::format("cards/{}", card));
        face.GetNode().SetOffset(Heading(90 + angle) * 540.0f).SetAngle(angle);
        angle -= 12;
    }
}

void AddSamples(Node& page) {
    Node& panel = page.Spawn<Image>("Samples", "ui/panel").GetNode().Place({0, 130}, {1000, 560});
    float y = 190;
    for (const Sample& sample : kSamples) {
        const TextStyle style = kBody.Wrapped().With(&TextStyle::script, sample.script);
        panel.Spawn<Label>("Sample", sample.text, style).GetNode().Place({0, y}, {880, 110});
        y -= 120;
    }
}

void AddList(Node& page) {
    ScrollView& list = page.Spawn<ScrollView>("List");
    list.GetNode().Place({0, -420}, {1000, 480});
    StackLayout& column = list.Content().Add<StackLayout>(StackLayout::Axis::Column, 16.0f);
    column.fitsHeight = true;
    for (int number = 1; number <= kRows; ++number) {
        Node& row = list.Content().Spawn<Image>("Row", "ui/tile").GetNode().SetSize({1000, 130});
        row.Spawn<Image>("Icon", number % 2 ? "icons/gold" : "icons/gem").GetNode().Place({-420, 4}, {88, 88});
        row.Spawn<Label>("Name", fmt::format("Row {}", number), kBody.Sized(44)).GetNode().Stretch({150, 0, 40, 8});
    }
}

ParticleStyle Confetti() {
    return {.sprites{Sprite::Named("ui/confetti")},
            .colors{Color::Hex(0xffd23f), Color::Hex(0xff5a6e), Color::Hex(0x41a8f5), Color::Hex(0xb57bff)},
            .burst = 60,
            .lifetime{1.2f, 2},
            .speed{900, 2200},
            .direction{60, 120},
            .size{22, 32},
            .spin{-400, 400},
            .gravity{0, -1600},
            .drag = 0.7f};
}

void AddButton(Node& page) {
    Image& face = page.Spawn<Image>("Celebrate", "ui/button_green");
    face.raycastTarget = true;
    Node& node = face.GetNode().Place({0, -800}, {520, 150});
    Label& caption = node.Spawn<Label>("Caption", "Press me", kCaption);
    caption.GetNode().Stretch({30, 0, 30, 10});
    Particles& confetti = node.Spawn<Particles>("Confetti", Confetti());
    node.Add<Button>().clicked.Connect(node, [caption = Ref(caption), confetti = Ref(confetti), presses = 0]() mutable {
        caption->SetText(fmt::format("Presses: {}", ++presses));
        confetti->Play();
    });
}

}  // namespace

void BuildEngineGallery() {
    BuildTable();
    Node& page = Node::Create("Gallery").Add<Canvas>().GetNode();
    Node& ribbon = page.Spawn<Image>("Ribbon", "ui/ribbon").GetNode().Place({0, 830}, {820, 160});
    ribbon.Spawn<Label>("Title", "Engine gallery", kHeading).GetNode().Place({0, 17}, {560, 110});
    AddSamples(page);
    AddList(page);
    AddButton(page);
}

}  // namespace frellow
