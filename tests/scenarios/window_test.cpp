#include <csignal>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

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
        return Eventually([&] { return CountDifferences(expected, {1, expected.size.y - 1}) < kStrayPixels; });
    }

    /// Waits until these rows of the window look as they do in the picture.
    bool ComesToShowRows(const Bitmap& expected, glm::ivec2 rows) const {
        return Eventually([&] { return CountDifferences(expected, rows) < kStrayPixels; });
    }

    /// Does what playtest's `tap` or `drag` does, with the mouse.
    void Mouse(const std::string& command) const {
        std::istringstream words(command);
        std::string verb;
        glm::ivec2 from, to;
        words >> verb >> from.x >> from.y >> to.x >> to.y;
        if (verb == "tap") {
            Xdotool(fmt::format("mousemove {} {} click 1", from.x, from.y));
            return;
        }
        std::string path = fmt::format("mousemove {} {} mousedown 1", from.x, from.y);
        for (int step = 1; step <= 8; ++step) {
            const glm::ivec2 point = from + (to - from) * step / 8;
            path += fmt::format(" sleep 0.03 mousemove {} {}", point.x, point.y);
        }
        Xdotool(path + " sleep 0.1 mouseup 1");
    }

    TemporaryFolder folder;
    std::string display;

private:
    /// The server keeps its pixels, as blue, green, red and a spare byte, at the end of a file.
    int CountDifferences(const Bitmap& expected, glm::ivec2 rows) const {
        const std::string file = Files::Read(folder.Path() / "Xvfb_screen0").value();
        const Bitmap desktop{kDesktop, {file.end() - kDesktop.x * kDesktop.y * Bitmap::kChannels, file.end()}};
        int count = 0;
        for (int y = rows.x; y < rows.y; ++y) {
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

/// The board that a run left in its data folder, without its clock.
nlohmann::json SavedBoard(const std::filesystem::path& data) {
    const nlohmann::json prefs = nlohmann::json::parse(Files::Read(data / "prefs.json").value());
    nlohmann::json board = nlohmann::json::parse(prefs.at("SAVE_DATA").get<std::string>());
    board.erase("times");
    return board;
}

/// Where to touch a card of playtest's `look`: the strip at its top.
std::string TopOf(const nlohmann::json& card) {
    const nlohmann::json& rect = card["rect"];
    return fmt::format("{} {}", std::lround(rect[0].get<double>() + rect[2].get<double>() / 2),
                       std::lround(rect[1].get<double>() + 10));
}

TEST_F(WindowTest, PlaysTheTableWithTheMouseAsPlaytestDoes) {
    constexpr std::string_view kSize = "405x720";
    const TemporaryFolder looking, expected;
    const std::string picture = looking.Path() / "dealt.png";
    const std::string run = fmt::format("--scene PlayScene --size {} --seed 4 --data ", kSize);
    for (const auto& data : {looking.Path(), expected.Path(), folder.Path() / "data"}) {
        std::filesystem::create_directories(data);
        Files::Replace(data / "prefs.json", R"({"FIRST_TIME_PLAY": 1})");
    }
    Program dealing("playtest " + run + looking.Path().string(), fmt::format("wait 4\nshot {}\nlook\n", picture));
    ASSERT_EQ(dealing.Wait(), 0) << dealing.Errors();
    const nlohmann::json piles = nlohmann::json::parse(Strings::Split(dealing.Output(), '\n').at(2))["piles"];
    const auto top = [&](int column) { return TopOf(piles["tableau"][column]["cards"].back()); };

    // In the first level's deal: a tap, a drag of one card, a refused drag, a tap, a drag of a run, and a draw.
    const std::vector<std::string> moves = {
        "tap " + top(1),
        fmt::format("drag {} {}", top(6), top(0)),
        fmt::format("drag {} {}", top(2), top(3)),
        "tap " + top(4),
        fmt::format("drag {} {}", top(5), TopOf(piles["tableau"][1]["cards"][0])),
        "tap " + TopOf(piles["stock"]["cards"].back()),
    };
    std::string commands = "wait 4\n";
    for (const std::string& move : moves) commands += move + "\nwait 0.8\n";
    Program playing("playtest " + run + expected.Path().string(), commands + "quit\n");
    ASSERT_EQ(playing.Wait(), 0) << playing.Errors();

    Program game(display + "frellow " + run + (folder.Path() / "data").string());
    const std::string window = Xdotool("search --sync --onlyvisible --name Frellow");
    Xdotool("windowmove " + window + " 0 0");
    const Bitmap dealt = Bitmap::Decode(Files::Read(picture).value()).value();
    ASSERT_TRUE(ComesToShowRows(dealt, {dealt.size.y - 80, dealt.size.y - 1})) << "the boosters show once it is dealt";
    for (const std::string& move : moves) {
        Mouse(move);
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
    }
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);

    const nlohmann::json board = SavedBoard(folder.Path() / "data");
    EXPECT_EQ(board["moves"], 5) << "the refused drag is no move";
    EXPECT_EQ(board, SavedBoard(expected.Path()));
}

}  // namespace
}  // namespace frellow
