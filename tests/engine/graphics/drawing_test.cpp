/*
 * Builds small scenes of canvases, cameras, images and particles, then judges them in one of two
 * ways. Seen renders a screenshot and reads a single pixel, which shows what ends up on top; List
 * collects the draw list without a renderer, which shows how shapes are batched. Further tests
 * cover render targets, decoding of pictures, conversion between table and canvas points, and
 * which buttons a tap can reach.
 */
#include <cstddef>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' runtimes count what their allocator holds; g++ ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "engine/graphics/camera.h"
#include "engine/graphics/decoding.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/screen.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"
#include "tests/engine/support/engine_test.h"

namespace frellow {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Packs the pixel as 0xRRGGBBAA, so opaque red is 0xff0000ff.
std::uint32_t Rgba(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* pixel = bitmap.At(x, y);
    return std::uint32_t{pixel[0]} << 24 | pixel[1] << 16 | pixel[2] << 8 | pixel[3];
}

class DrawingTest : public EngineTest {
protected:
    static Node& NewCanvas(int order = 0) { return Node::Create("Canvas").Add<Canvas>(order).GetNode(); }

    // A patch is 200 units square about its offset, so it covers 100 to each side.
    static Image& Patch(Node& parent, Color color, Vec2 offset = {}) {
        Image& image = parent.Spawn<Image>("Patch", color);
        image.GetNode().Place(offset, {200, 200});
        return image;
    }

    /// The colour on the screen at a point of the canvas, as 0xRRGGBB.
    static std::uint32_t Seen(Vec2 point = {}) {
        const glm::ivec2 pixel = Canvas::View().Point(point);
        return Rgba(Renderer::Require().Screenshot(), pixel.x, pixel.y) >> 8;
    }

    static DrawList List() {
        DrawList list;
        SceneWalk::Paint(SceneWalk().OfScreen(), list);
        return list;
    }
};

TEST_F(DrawingTest, CanvasesAndCamerasDrawInTheirOrder) {
    Node& table = Node::Create("Table");
    table.Add<Camera>();
    Image& near = Patch(table, kRed);
    Image& far = Patch(table, kGreen);
    // Nearer to the camera than the green patch at depth 0, so red is on top although green was
    // added later.
    near.GetNode().SetLocalPosition({0, 0, -1});
    Patch(NewCanvas(-1), kWhite);
    EXPECT_EQ(Seen(), 0xff0000u);
    // The sort order outranks depth.
    far.sortOrder = 1;
    EXPECT_EQ(Seen(), 0x00ff00u);
    far.oneSided = true;
    // Half a turn shows the back of a one-sided image, which is not drawn, so the red one behind
    // it appears.
    far.GetNode().SetRotation({0, 180, 0});
    EXPECT_EQ(Seen(), 0xff0000u);
    near.GetNode().Destroy();
    EXPECT_EQ(Seen(), 0xffffffu);

    Node& canvas = NewCanvas();
    Image& lifted = Patch(canvas, kBlue);
    Patch(canvas, kRed);
    EXPECT_EQ(Seen(), 0xff0000u);
    // A canvas of its own with a higher order lifts the blue patch over the sibling that was added
    // after it.
    lifted.GetNode().Add<Canvas>(1);
    EXPECT_EQ(Seen(), 0x0000ffu);
    // The nested canvas goes out with its parent, which leaves the white patch of the lowest
    // canvas.
    canvas.SetActive(false);
    EXPECT_EQ(Seen(), 0xffffffu);
}

TEST_F(DrawingTest, FadesMasksAndModifiersReachEverythingBeneathThem) {
    Node& group = NewCanvas().AddChild("Group").SetSize({100, 100});
    Patch(group, kRed).GetNode().SetAngle(30).Add<Canvas>(1);
    EXPECT_EQ(Seen({70, 0}), 0xff0000u);
    group.Add<Mask>();
    // The group reaches 50 units from its centre, so the mask cuts off a point at 70 but keeps
    // (45, 45). The nested canvas does not let the patch escape it.
    EXPECT_EQ(Seen({70, 0}), 0u);
    EXPECT_EQ(Seen({45, 45}), 0xff0000u);

    FadeGroup& fade = group.Add<FadeGroup>();
    fade.alpha = 0.5f;
    EXPECT_NEAR(Seen() >> 16, 128, 1);
    fade.alpha = 1;
    group.Add<Button>().SetInteractable(false);
    // Disabling the button tints what lies beneath its node, so the red falls well below 255.
    EXPECT_LT(Seen() >> 16, 200u);
}

TEST_F(DrawingTest, ImagesKeepTheirBordersAndFillAsTheyAreTold) {
    Image& image = Patch(NewCanvas(), kRed);
    image.fillAmount = 0.25f;
    // A quarter of 200 units is 50, so the filled part ends at -50, between each pair of points.
    // The clockwise fill starts at the top and covers the upper right quarter, which ends just
    // above (90, -10).
    const std::tuple<Image::Fill, Vec2, Vec2> fills[] = {{Image::Fill::LeftToRight, {-60, 0}, {-40, 0}},
                                                         {Image::Fill::BottomToTop, {0, -60}, {0, -40}},
                                                         {Image::Fill::Clockwise, {90, 90}, {90, -10}}};
    for (const auto& [fill, shown, hidden] : fills) {
        image.fill = fill;
        EXPECT_EQ(Seen(shown), 0xff0000u);
        EXPECT_EQ(Seen(hidden), 0u);
    }

    image.fillAmount = 1;
    image.sprite = Sprite::Named("ui/rounded_32");
    image.GetNode().SetSize({1000, 200});
    // This point is 3 units in from the corner and falls outside its rounding. The next is 35
    // units from the left, where the top edge is straight again, as the corners do not stretch
    // with the width.
    EXPECT_EQ(Seen({-497, 97}), 0u);
    EXPECT_EQ(Seen({-465, 97}), 0xff0000u);
    // Fit keeps the picture's own proportions, so at a height of 200 it no longer fills the width.
    image.mode = Image::Mode::Fit;
    EXPECT_EQ(Seen({-110, 0}), 0u);
}

TEST_F(DrawingTest, ShapesShareBatchesUnlessTheyOverlapAndUnseenOnesAreLeftOut) {
    Node& canvas = NewCanvas();
    const auto addRow = [&](float y) {
        Node& row = canvas.Spawn<Image>("Row", "ui/tile").GetNode().Place({0, y}, {800, 100});
        row.Spawn<Label>("Name", "Row");
    };
    for (float y = -600; y <= 600; y += 120) addRow(y);
    const DrawList rows = List();
    // The eleven rows are 120 apart and 100 high, so none overlap: all the tiles share one batch
    // and all the names another.
    EXPECT_EQ(rows.Batches().size(), 2u);
    addRow(5000);
    EXPECT_TRUE(List() == rows);
    // Overlaps the row at 0, so its tile must be drawn after that row's name and cannot join the
    // first batch. Tile and name each add one.
    addRow(10);
    EXPECT_EQ(List().Batches().size(), 4u);
}

TEST_F(DrawingTest, AClearedListKeepsRoomOnlyForAPictureLikeTheLast) {
    // Under a sanitizer the C library's count reads nothing.
    const auto heap = []() -> std::size_t {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        return __sanitizer_get_current_allocated_bytes();
#else
        // Large blocks are mapped on their own and missing from the first figure, so both are
        // added.
        return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
    };
    const std::array textures{Texture::RenderTarget({1, 1}), Texture::RenderTarget({1, 1})};
    const auto paint = [&textures](DrawList& list, int quads) {
        list.Clear();
        for (int quad = 0; quad < quads; ++quad) {
            const Vec2 at(static_cast<float>(quad % 100), static_cast<float>(quad / 100));
            const std::array<Vertex, 4> corners{{{at}, {at + Vec2(1, 0)}, {at + Vec2(1)}, {at + Vec2(0, 1)}}};
            list.Add(textures.at(quad % 2), corners, Rect{at, at + Vec2(1)});
        }
    };
    DrawList list;
    paint(list, 20'000);
    const std::size_t large = heap();
    paint(list, 10);
    // The first small picture still follows the large one; only after the second is the last
    // picture a small one, and the spare room can go.
    paint(list, 10);
    constexpr std::size_t kQuadBytes = 4 * sizeof(Vertex) + 6 * sizeof(int);
    // Giving back the room of 10,000 quads, half of the large picture, is enough to pass.
    EXPECT_LT(heap() + 10'000 * kQuadBytes, large);
}

TEST_F(DrawingTest, AFrameThatLooksLikeTheLastIsNotDrawn) {
    Label& label = NewCanvas().Spawn<Label>("Score", "10");
    Renderer& renderer = Renderer::Require();
    EXPECT_EQ(renderer.Present(), 1);
    Frames();
    // A frame has passed but nothing looks different, so there is nothing to present.
    EXPECT_EQ(renderer.Present(), 0);
    label.SetText("11");
    EXPECT_EQ(renderer.Present(), 1);
}

TEST_F(DrawingTest, CamerasDrawTheirLayersIntoTexturesAndCanLeaveTrails) {
    Renderer& renderer = Renderer::Require();
    Node& table = Node::Create("Table");
    Node& card = Patch(table, kRed, {-200, 200}).GetNode().SetLayer(3);
    Patch(table, kBlue);
    Camera& camera = table.Add<Camera>();
    // Half the height of the view: 1000 units fall on 10 pixels, 100 to each.
    camera.orthographicSize = 500;
    camera.layerMask = 1 << 3;
    camera.target = Texture::RenderTarget({10, 10});
    // With the target left uncleared, the card's first picture stays when it is drawn again
    // elsewhere.
    camera.clearsTarget = false;
    renderer.DrawTargets();
    card.SetOffset({200, -200});
    renderer.DrawTargets();

    const Bitmap trail = camera.target->ReadPixels();
    // The card covers -300 to -100 across, which is pixels 2 and 3, and after its move pixels 7
    // and 8. The blue patch would cover the middle but is not on layer 3.
    EXPECT_EQ(Rgba(trail, 2, 2), 0xff0000ffu);
    EXPECT_EQ(Rgba(trail, 7, 7), 0xff0000ffu);
    EXPECT_EQ(Rgba(trail, 5, 5), 0u);
    // A capture is drawn afresh, so it shows no trail at the card's first place.
    EXPECT_EQ(Rgba(camera.Capture({10, 10})->ReadPixels(), 2, 2), 0u);
    EXPECT_EQ(Bitmap::Decode(trail.EncodePng()), trail);
}

TEST_F(DrawingTest, PointsCarryBetweenTheTableAndACanvas) {
    Node::Create("Camera").SetOffset({100, 0}).Add<Camera>().orthographicSize = 480;
    const Node& card = Node::Create("Card").SetOffset({150, 200});
    // The screen's centre is (270, 480) and a unit is one pixel here: 50 to the right of the
    // camera gives 320, and 200 up gives 280, as y runs downwards.
    EXPECT_EQ(Screen::PositionOf(card), Vec2(320, 280));
    // The canvas has two units to a pixel, so the same 50 and 200 become 100 and 400.
    EXPECT_EQ(Screen::ToWorldOf(NewCanvas(), Screen::PositionOf(card)), Vec3(100, 400, 0));
}

TEST_F(DrawingTest, BrokenAndOversizedPicturesAreRefused) {
    const std::string png = Bitmap::Clear({8, 8}).EncodePng();
    // In turn: nothing, an SVG, the first bytes of a JPEG, a PNG cut short, and a whole PNG that
    // is too wide.
    for (const std::string& bytes : {std::string(), std::string("<svg/>"), std::string("\xff\xd8\xff"),
                                     png.substr(0, 40), Bitmap::Clear({5000, 1}).EncodePng()}) {
        EXPECT_FALSE(Bitmap::Decode(bytes));
    }
    EXPECT_FALSE(Sprite::Named("ui/nothing"));
    EXPECT_EQ(Logged("ui/nothing"), 1);
}

TEST_F(DrawingTest, WithNoOneWatchingPicturesAreDecodedAtOnce) {
    const Node& owner = Node::Create("Owner");
    const Bitmap picture = Bitmap::Clear({3, 2});
    for (const bool isDrawn : {false, true}) {
        if (isDrawn) Renderer::Require();
        const Task<std::shared_ptr<Bitmap>> decoded = DecodeAside(owner, picture.EncodePng());
        // No frame has run since the call, so the result must have been there when it returned.
        ASSERT_TRUE(decoded.IsDone());
        EXPECT_EQ(*decoded.Result(), picture);
        EXPECT_FALSE(DecodeAside(owner, "<svg/>").Result());
    }
}

TEST_F(DrawingTest, ParticlesReportTheirFirstEndAndTheirLast) {
    Particles& sparks = NewCanvas().Spawn<Particles>("Sparks", ParticleStyle{.burst = 3, .rate = 20, .duration = 1});
    std::string heard;
    sparks.firstParticleEnded.Connect(owner, [&] { heard += "first "; });
    sparks.finished.Connect(owner, [&] { heard += "last"; });
    sparks.Play();
    Run(0.9);
    EXPECT_EQ(heard, "");
    // By 1.8 s the burst has died out while later particles live on; they are gone by 2.1 s.
    Run(0.9);
    EXPECT_EQ(heard, "first ");
    Run(0.3);
    EXPECT_EQ(heard, "first last");
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_TRUE(List().Batches().empty());
}

TEST_F(DrawingTest, OnlyButtonsThatATapWouldClickAreWithinReach) {
    const auto addButton = [](Node& canvas, Vec2 offset) -> Button& {
        Image& face = Patch(canvas, kWhite, offset);
        face.raycastTarget = true;
        return face.GetNode().SetName("Close").Add<Button>();
    };
    Node& popup = NewCanvas(1);
    Button& upper = addButton(popup, {0, 400});
    addButton(NewCanvas(), {});
    // Far off the screen, so it is never the one found.
    addButton(popup, {0, 5000});
    // The popup's canvas is in front. Its button sits 400 units above the centre, which is 200
    // pixels, and 480 - 200 = 280.
    EXPECT_EQ(Inspect::FindButton("Close"), Vec2(270, 280));
    upper.SetInteractable(false);
    EXPECT_EQ(Inspect::FindButton("Close"), Vec2(270, 480));
    // Even a fully transparent image takes the tap when it is a raycast target, so it shields the
    // button in the canvas below.
    Patch(popup, kClear).raycastTarget = true;
    EXPECT_FALSE(CanPress("Close"));
}

}  // namespace
}  // namespace frellow
