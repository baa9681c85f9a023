/*
 * Checks how the camera gets its size, how the table is captured into a picture and how a fade
 * runs over time. The fixture ties the start and end of the capture to the bottom and top edges of
 * the table, so resizing the table also moves the span to be captured. The tests change the table,
 * the presets or the time and read back the result.
 */
#include "engine/files/files.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "flow/camera/camera_fitter.h"
#include "flow/camera/camera_manager.h"
#include "flow/camera/fade_camera.h"
#include "flow/camera/screen_capture_script.h"
#include "tests/engine/support/canvas_test.h"

namespace frellow {
namespace {

/// A camera of size 960 on a 9:16 screen, with room from -500 to 700 between the bars.
class CameraTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        camera = Node::Create("Camera").Add<Camera>();
        table = Node::Create("Table").Add<Image>().GetNode();
        capture = camera->GetNode().Add<ScreenCaptureScript>();
        capture->table = table;
        capture->captureStartTransform = table->AddChild("Bottom").Place({}, {}, Anchor::kBottom);
        capture->captureEndTransform = table->AddChild("Top").Place({}, {}, Anchor::kTop);
    }

    Ref<Camera> camera;
    Ref<Node> table;
    Ref<ScreenCaptureScript> capture;
};

TEST_F(CameraTest, TakesTheClosestPresetWithinReach) {
    CameraManager& presets = camera->GetNode().Add<CameraManager>();
    // A preset holds a size, a height and the two sides of a screen shape. This one is square, too
    // far from 9:16, so the camera keeps its 960.
    presets.cameraPresets = {{500, 5, 1, 1}};
    presets.ApplyPreset();
    EXPECT_EQ(camera->orthographicSize, 960);
    // The screen's 9:16 is 0.5625. 1:2 is off by 0.0625 and 9:17 by about 0.033, so the second
    // preset wins; the third has the same shape, and the earlier entry is kept on a tie.
    presets.cameraPresets = {{100, 1, 1, 2}, {200, 2, 9, 17}, {300, 3, 9, 17}};
    presets.ApplyPreset();
    EXPECT_EQ(camera->orthographicSize, 200);
    EXPECT_EQ(camera->GetNode().Position().y, 2);
}

TEST_F(CameraTest, FitsTheCardAreaBetweenTheBarsAndCanNarrowAgain) {
    CameraFitter& fitter = camera->GetNode().Add<CameraFitter>();
    fitter.topInGameHolder = root->AddChild("Top").SetOffset({0, 700});
    fitter.bottomInGameHolder = root->AddChild("Bottom").SetOffset({0, -500});
    fitter.spriteRenderer = table;
    // At size 960 the view is 1080 wide and the room 1200 high, and both grow with the size. 1160
    // makes the room 1450 for a table of 1400, and 1680 makes the view 1890 wide for a table of
    // 1800. The last table would fit a smaller view, but the size goes back to 960 and no lower.
    const std::vector<std::pair<Vec2, float>> cases{{{900, 1400}, 1160}, {{1800, 900}, 1680}, {{900, 900}, 960}};
    for (const auto& [tableSize, cameraSize] : cases) {
        table->SetSize(tableSize);
        fitter.CheckCam();
        Frames(3);
        EXPECT_NEAR(camera->orthographicSize, cameraSize, 0.1);
    }
    // The middle between -500 and 700 is 100, so the table is centred there and not on the screen.
    EXPECT_NEAR(Screen::PositionOf(*table).y, At(0, 100).y, 0.1);
}

TEST_F(CameraTest, CapturesInTheTablesShapeOnceForEachName) {
    const auto sizeOf = [this](Vec2 tableSize, const std::string& name) {
        table->SetSize(tableSize);
        capture->TakeScreenShot(name);
        return glm::ivec2(ScreenCaptureScript::GetCurrentLevelScreenShot().size);
    };
    // The longer side becomes 1024 and the other follows the table's shape. The next call repeats
    // the name, so the first picture stays although the table has changed; only a new name brings
    // 768 by 1024.
    EXPECT_EQ(sizeOf({200, 100}, "Level 1"), glm::ivec2(1024, 512));
    EXPECT_EQ(sizeOf({300, 400}, "Level 1"), glm::ivec2(1024, 512));
    EXPECT_EQ(sizeOf({300, 400}, "Level 2"), glm::ivec2(768, 1024));

    // Cut from the middle of a target that is the same for every shape, so that the run keeps only one.
    EXPECT_EQ(sizeOf({300, 500}, "Level 3"), glm::ivec2(614, 1024));
    // 300 by 500 gives a width of 614.4, cut to 614. Only the sprite has that size: its texture
    // stays square, and ReadPixels returns just the sprite's part.
    const Sprite narrow = ScreenCaptureScript::GetCurrentLevelScreenShot();
    EXPECT_EQ(narrow.texture->Size(), glm::ivec2(1024, 1024));
    EXPECT_EQ(ScreenCaptureScript::ReadPixels(narrow).size, glm::ivec2(614, 1024));
    EXPECT_EQ(sizeOf({200, 100}, "Level 4"), glm::ivec2(1024, 512));
    EXPECT_EQ(ScreenCaptureScript::GetCurrentLevelScreenShot().texture->Size(), glm::ivec2(1024, 1024));

    // Saving takes the texture and not the sprite, so the file holds the whole square.
    const std::filesystem::path file = folder.Path() / "table.png";
    ScreenCaptureScript::SaveTextureAsPNG(*capture->Capture().texture, file);
    EXPECT_EQ(Bitmap::Decode(Files::Read(file).value())->size, glm::ivec2(1024, 1024));
}

TEST_F(CameraTest, FadesInAndBackToBlack) {
    FadeCamera& fade = Node::Create("Fade").Add<FadeCamera>();
    // The fade is not linear: about 0.7 is left after 0.6 seconds, yet nothing after 1.1. Both
    // ends are compared exactly because the alpha has to arrive there, not just come near.
    Run(0.6);
    EXPECT_NEAR(fade.Alpha(), 0.7, 0.05);
    Run(0.5);
    EXPECT_EQ(fade.Alpha(), 0);
    fade.Reverse();
    Run(3);
    EXPECT_EQ(fade.Alpha(), 1);
}

}  // namespace

}  // namespace frellow
