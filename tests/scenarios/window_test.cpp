#include <csignal>
#include <thread>

#include "engine/core/strings.h"
#include "engine/files/files.h"
#include "engine/graphics/bitmap.h"
#include "tests/scenarios/support/program.h"

namespace frellow {
namespace {

constexpr glm::ivec2 kDesktop{800, 800};

/// Far fewer than one changed word makes.
constexpr int kStrayPixels = 30;

bool Eventually(const std::function<bool()>& condition) {
    for (int attempt = 0; attempt < 600; ++attempt) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

/// The real game on a virtual desktop. What its window shows is compared with playtest's picture of the same moment.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Eventually([this] { return server_.Output().ends_with('\n'); })) << server_.Errors();
        display = fmt::format("DISPLAY=:{} ", Strings::Trim(server_.Output()));
    }

    std::string Xdotool(const std::string& arguments) const {
        Program xdotool(display + "timeout 60 xdotool " + arguments);
        EXPECT_EQ(xdotool.Wait(), 0) << arguments << ": " << xdotool.Errors();
        return std::string(Strings::Trim(xdotool.Output()));
    }

    bool ComesToShow(const std::string& size, const std::string& commands) const {
        const TemporaryFolder data;
        const std::string file = data.Path() / "expected.png";
        Program(fmt::format("playtest --scene EngineGallery --size {} --data {}", size, data.Path().string()),
                fmt::format("{}\nwait 3\nshot {}\n", commands, file))
            .Wait();
        const Bitmap expected = Bitmap::Decode(Files::Read(file).value()).value();
        return Eventually([&] { return CountDifferences(expected) < kStrayPixels; });
    }

    TemporaryFolder folder;
    std::string display;

private:
    /// The server keeps its pixels, as blue, green, red and a spare byte, at the end of a file.
    int CountDifferences(const Bitmap& expected) const {
        const std::string file = Files::Read(folder.Path() / "Xvfb_screen0").value();
        const Bitmap desktop{kDesktop, {file.end() - kDesktop.x * kDesktop.y * Bitmap::kChannels, file.end()}};
        int count = 0;
        for (int y = 1; y < expected.size.y - 1; ++y) {
            for (int x = 0; x < expected.size.x; ++x) {
                // An edge through the middle of a pixel falls on one side in a window and on the other in a texture.
                const auto matches = [&](int row) { return std::abs(desktop.At(x, y)[2] - *expected.At(x, row)) < 48; };
                count += !matches(y - 1) && !matches(y) && !matches(y + 1);
            }
        }
        return count;
    }

    Program server_{fmt::format("Xvfb -displayfd 1 -nolisten tcp -noreset -nocursor -screen 0 {}x{}x24 -fbdir {}",
                                kDesktop.x, kDesktop.y, folder.Path().string())};
};

TEST_F(WindowTest, DrawsTakesClicksResizesAndQuitsOnASignal) {
    Program game(display + "frellow --scene EngineGallery --data " + (folder.Path() / "data").string());
    const std::string window = Xdotool("search --sync --onlyvisible --name Frellow");
    Xdotool("windowmove " + window + " 0 0");
    EXPECT_TRUE(ComesToShow("405x720", "")) << "a phone's shape that fits the desktop";

    Xdotool("mousemove 200 660 click 1");
    EXPECT_TRUE(ComesToShow("405x720", "press Celebrate"));

    Xdotool("windowsize " + window + " 700 600");
    EXPECT_TRUE(ComesToShow("700x600", "press Celebrate"));

    Xdotool("windowsize " + window + " 360 780");
    EXPECT_TRUE(ComesToShow("360x780", "press Celebrate")) << "narrower than a phone";

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(game.Errors(), "") << "there is no audio device, and no complaint";
}

}  // namespace
}  // namespace frellow
