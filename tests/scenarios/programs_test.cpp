/*
 * Runs the programs as separate processes and judges them from outside, by exit code, output and
 * error text. ExpectRefusal defines a proper refusal, and temporary folders keep the runs apart.
 */
#include <gmock/gmock.h>

#include "engine/files/files.h"
#include "engine/files/resources.h"
#include "tests/scenarios/support/program.h"

namespace frellow {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A refusal is an exit code above zero and exactly one line of error text that contains the cause.
void ExpectRefusal(const std::string& command, const std::string& cause) {
    Program program(command);
    EXPECT_GT(program.Wait(), 0) << command;
    EXPECT_THAT(program.Errors(), HasSubstr(cause)) << command;
    EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
}

TEST(ProgramsTest, BadInputGivesOneLineThatNamesTheCause) {
    const TemporaryFolder folder;
    const std::string data = folder.Path();
    Files::Path broken = folder.Path() / "broken.json";
    // tee writes its input to the file, here a lone opening brace, which leaves JSON that breaks
    // off. Wait makes sure the file is complete before a program reads it.
    Program("tee " + broken.string(), "{").Wait();

    for (const std::string program : {"frellow", "playtest"}) {
        const std::string start = program + " --data " + data;
        ExpectRefusal(start + " --colour", "--colour");
        ExpectRefusal(start + " --size 540", "--size");
        ExpectRefusal(start + " --seed many", "--seed");
        ExpectRefusal(start + " --scene Attic", "Attic");
        ExpectRefusal(start + " --services absent.json", "absent.json");
        ExpectRefusal(start + " --services " + broken.string(), "broken.json");
        // broken.json is a file, so no folder can be created beneath it.
        ExpectRefusal(start + "/broken.json/below", "data folder");
    }
    ExpectRefusal("frellow --data " + data, "display");
    ExpectRefusal("DISPLAY=/nowhere frellow --data " + data, "display");
}

TEST(ProgramsTest, ASecondCopyOnTheSameDataFolderStops) {
    const TemporaryFolder folder;
    // Has to stay alive until the second copy has been refused, since it is what occupies the
    // folder.
    const Engine first({.dataFolder = folder.Path()});
    ExpectRefusal("playtest --data " + folder.Path().string(), "Another copy");
}

TEST(ProgramsTest, AMissingAssetIsNamed) {
    const TemporaryFolder copy;
    fs::create_directory(copy.Path() / "bin");
    // The copied program and assets stand side by side as the originals do, so the file can be
    // removed without touching the real assets. Links are copied as links for the same reason.
    fs::copy(Resources::DefaultFolder().parent_path() / "bin/playtest", copy.Path() / "bin");
    fs::copy(Resources::DefaultFolder(), copy.Path() / "assets",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::remove(copy.Path() / "assets/art/cards-0.pam");
    ExpectRefusal(fmt::format("{0}/bin/playtest --data {0}/data", copy.Path().string()), "cards-0.pam");
}

TEST(ProgramsTest, TheSameSeedAndCommandsGiveTheSameLookAndPicture) {
    const auto play = [](int seed) {
        // A fresh folder for each run, so nothing saved by one can influence the next.
        const TemporaryFolder data;
        const fs::path shot = data.Path() / "shot.png";
        Program playtest(fmt::format("playtest --scene EngineGallery --seed {} --data {}", seed, data.Path().string()),
                         "press Celebrate\n\xff\ndrag 270 790 270 640\nlook\nshot " + shot.string() + "\nquit\nlook\n");
        EXPECT_EQ(playtest.Wait(), 0) << playtest.Errors();
        return std::pair(playtest.Output(), Files::Read(shot).value());
    };
    const auto first = play(7);
    // Seven lines go in. The stray byte gets an answer like the rest, and the look after quit gets
    // none, which leaves six.
    EXPECT_EQ(std::ranges::count(first.first, '\n'), 6) << "one answer to each command up to the quit";
    EXPECT_TRUE(play(7) == first);
    EXPECT_TRUE(play(8).second != first.second) << "the confetti follows the seed";
}

}  // namespace
}  // namespace frellow
