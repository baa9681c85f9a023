// Takes the walk over every screen, and lays its pictures side by side in one PNG file.

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/canvas.h"
#include "tests/scenarios/support/screen_walk.h"
#include "ui/theme.h"

namespace frellow {
namespace {

/// In pixels. A picture is drawn at exactly half its size, which keeps it smooth.
constexpr glm::ivec2 kScreenSize{720, 1280};
constexpr Vec2 kPictureSize{360, 640};
constexpr float kGap = 16;
constexpr float kCaptionHeight = 40;
constexpr float kCaptionSize = 24;
constexpr int kMostColumns = 12;
constexpr Color kGround = Color::Hex(0x14161c);

struct Request {
    std::filesystem::path sheet;
    std::string language = "en";

    /// Empty for all of them.
    std::vector<std::string> stops;

    /// Empty for none.
    std::filesystem::path picturesFolder;
};

/// The walk needs a fixture around it, so the sheet is made by a test, which fails when the walk does.
class ContactSheet : public ScreenWalk {
public:
    // GoogleTest builds the fixture before it runs SetUp, so the inherited language and settings
    // are in place by the time the game starts.
    explicit ContactSheet(Request request) : request_(std::move(request)) {
        language = request_.language;
        settings.screenSize = kScreenSize;
    }

private:
    struct Picture {
        std::string stop;
        Sprite sprite;
    };

    // The pictures are all taken first and laid out after the walk, because LayOut resizes the
    // screen and covers the game.
    void TestBody() override {
        if (!request_.picturesFolder.empty()) std::filesystem::create_directories(request_.picturesFolder);
        Walk([this](std::string_view stop) { Photograph(std::string(stop)); });
        if (!request_.stops.empty()) OrderAsRequested();
        // A failed ASSERT leaves only the function it stands in, so a broken walk or a missing
        // stop has to be noticed here, before a sheet is made from incomplete pictures.
        if (HasFatalFailure()) return;
        LayOut();
        Shot(request_.sheet);
    }

    void Photograph(const std::string& stop) {
        if (!request_.stops.empty() && std::ranges::count(request_.stops, stop) == 0) return;
        // The screen is copied while the walk stands at the stop, and kept as a sprite for LayOut
        // to draw later.
        pictures_.push_back({stop, Sprite::Of(Texture::FromBitmap(Renderer::Require().Screenshot()))});
        if (!request_.picturesFolder.empty()) Shot(request_.picturesFolder / (stop + ".png"));
    }

    // A stop that was asked for twice appears twice, since pictures are copied rather than moved.
    // An unknown stop fails the test before pictures_ is replaced.
    void OrderAsRequested() {
        std::vector<Picture> ordered;
        for (const std::string& stop : request_.stops) {
            const auto picture = std::ranges::find(pictures_, stop, &Picture::stop);
            ASSERT_NE(picture, pictures_.end()) << "The walk has no stop named " << stop;
            ordered.push_back(*picture);
        }
        pictures_ = std::move(ordered);
    }

    /// Makes the screen as large as the sheet, and covers the game with it.
    void LayOut() {
        const bool hasCaptions = request_.stops.empty();
        const int count = static_cast<int>(pictures_.size());
        const int columns = std::min(count, kMostColumns);
        const Vec2 cell = kPictureSize + Vec2(kGap, hasCaptions ? kCaptionHeight + kGap : kGap);
        // The division rounds up. Thirty pictures with captions make 12 columns and (30 + 11) / 12
        // = 3 rows of 376 by 696 cells; with one more gap for the far edges the sheet is 4528 by
        // 2104.
        Screen::Resize(cell * Vec2(columns, (count + columns - 1) / columns) + kGap);
        Frames();

        Node& canvas = Node::Create("Sheet").Add<Canvas>(std::numeric_limits<int>::max()).GetNode();
        canvas.AddChild("Ground").Stretch().Add<Image>().color = kGround;
        // Undoes the scale of the canvas, so that sizes and places below the page count in pixels.
        Node& page = canvas.AddChild("Page").Place({}, {}, Anchor::kTopLeft).SetScale(1 / Canvas::PixelsPerUnit());
        for (int index = 0; index < count; ++index) {
            // The row counts downwards while the canvas counts upwards, hence the minus sign
            // below. With 12 columns and captions, picture 13 is in column 1 and row 1, with its
            // middle at 572, 1032.
            const Vec2 middle = cell * Vec2(index % columns, index / columns) + kGap + kPictureSize / 2.0f;
            Node& picture = page.AddChild("Picture").Place({middle.x, -middle.y}, kPictureSize);
            picture.Add<Image>().sprite = pictures_[index].sprite;
            if (!hasCaptions) continue;
            Node& caption = picture.AddChild("Caption");
            // Half the caption's height below the picture's bottom edge, which fills the strip
            // that the cell keeps free for it.
            caption.Place({0, -kCaptionHeight / 2}, {kPictureSize.x, kCaptionHeight}, Anchor::kBottom);
            caption.Add<Label>(pictures_[index].stop, TextStyle{.size = kCaptionSize});
        }
        Frames();
    }

    Request request_;
    std::vector<Picture> pictures_;
};

}  // namespace
}  // namespace frellow

int main(int argc, char** argv) {
    // Takes GoogleTest's own flags out of argv, which leaves CLI11 only the options declared here.
    testing::InitGoogleTest(&argc, argv);
    frellow::Request request;
    CLI::App app("Makes a contact sheet of the game's screens.");
    app.add_option("sheet", request.sheet, "The PNG file to write")->required();
    app.add_option("--language", request.language, "The code of the game's language");
    app.add_option("--only", request.stops, "Only these stops, in this order and without captions")->delimiter(',');
    app.add_option("--pictures", request.picturesFolder, "A folder for each screen at full size");
    // On a bad option, and for --help, this macro returns from main with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);

    // Registered by hand because the test needs the parsed request. The factory holds a reference
    // to it, which stays valid since main does not return before the tests have run.
    testing::RegisterTest("Screens", "ContactSheet", nullptr, nullptr, __FILE__, __LINE__,
                          [&request] { return new frellow::ContactSheet(request); });
    return RUN_ALL_TESTS();
}
