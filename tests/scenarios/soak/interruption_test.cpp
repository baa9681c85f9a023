/*
 * Ends the real program with SIGKILL at random moments, and runs it where no file may grow, to
 * check that what was stored survives. Both tests start from the data folder that SetUp fills by
 * playing a deal up to its first draw. A script of commands drives each run, and the number of
 * lines the program has printed tells how far it has got. The moves in prefs.json and the gold in
 * save.dat are then read from the folder and compared.
 */
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/files/files.h"
#include "engine/files/resources.h"
#include "tests/scenarios/soak/soak_settings.h"
#include "tests/scenarios/support/program.h"

namespace frellow {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Five commands. The kill test counts these lines, and its wait for 7 + 3n answers rests on there
// being five.
constexpr std::string_view kToTheTable = "wait 12\npress Play\nwait 2\npress Play\nwait 4\n";

/// Draws a card, which is one move more, and goes to the background, which writes everything.
constexpr std::string_view kDrawAndSave = "tap 495 242\nwait 0.6\naway 1\n";

int LineCount(std::string_view text) {
    return static_cast<int>(std::ranges::count(text, '\n'));
}

/// The real program, on a data folder that holds a deal in progress.
class InterruptionTest : public testing::Test {
protected:
    void SetUp() override {
        json services = json::parse(Files::Read(Resources::DefaultFolder() / "services/default.json").value());
        services["remoteConfig"].update({{"enable_auto_pull", 0}, {"stuck_deck_cycles", 1'000'000}});
        // The stream is a temporary, so the file is complete and closed before the program below
        // reads it.
        std::ofstream(folder.Path() / "services.json") << services;
        Program(command, fmt::format("{}press LetsPlay\nwait 3\n{}", kToTheTable, kDrawAndSave)).Wait();
        ASSERT_EQ(StoredMoves(), 1);
    }

    std::string Stored(const char* file) const { return Files::Read(folder.Path() / file).value(); }

    int StoredMoves() const {
        // SAVE_DATA is a string that holds JSON itself, so the text is parsed twice.
        return json::parse(json::parse(Stored("prefs.json")).at("SAVE_DATA").get<std::string>()).at("moves");
    }

    // Must stay above the command, whose initializer reads the folder's path.
    TemporaryFolder folder;
    std::string command = fmt::format("playtest --data {0} --services {0}/services.json", folder.Path().string());
};

TEST_F(InterruptionTest, AKillAtAnyMomentLosesNothingThatWasWritten) {
    const int kills = SoakSetting("FRELLOW_KILLS", 8);
    const json gold = json::parse(Stored("save.dat")).at("gold");
    std::string script(kToTheTable);
    // Far more draws than a run gets to make, so that the kill meets a program that is still
    // playing.
    for (int draw = 0; draw < 2000; ++draw) script += kDrawAndSave;

    RandomSource random(SoakSeed());
    int killsInsideWrites = 0;
    // A draft that a kill left behind stays for the next launch to meet.
    std::map<std::string_view, std::filesystem::file_time_type> drafts;
    for (int kill = 0; kill < kills; ++kill) {
        const int movesBefore = StoredMoves();
        // The road to the table takes five answers and a draw three, so after 7 + 3n of them a tap
        // and its wait are done, and the away that saves comes next.
        Program game(command, script);

        // Mostly just as a save begins; sometimes while the game is starting.
        const int answers = random.Range(0, 5) == 0 ? random.Range(0, 5) : 7 + 3 * random.Range(0, 3);
        while (LineCount(game.Output()) < answers && LineCount(game.Errors()) == 0) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 4000)));
        game.Signal(SIGKILL);
        // A run that ends by itself gives 0, so -1 shows that the signal ended it.
        ASSERT_EQ(game.Wait(), -1) << game.Errors();
        ASSERT_EQ(game.Errors(), "");
        ASSERT_THAT(game.Output(), testing::Not(HasSubstr("false")));

        // Only whole draws count: 14 lines give (14 - 5) / 3 = 3 saves, and a kill during the
        // start gives 0. More moves than that may be stored, as a save can finish before its
        // answer is printed.
        const int saves = std::max(LineCount(game.Output()) - LineCount(kToTheTable), 0) / LineCount(kDrawAndSave);
        ASSERT_GE(StoredMoves(), movesBefore + saves);
        ASSERT_EQ(json::parse(Stored("save.dat")).at("gold"), gold);
        bool insideAWrite = false;
        for (const std::string_view draft : {"save.dat.new", "prefs.json.new"}) {
            std::error_code absent;
            const auto written = std::filesystem::last_write_time(folder.Path() / draft, absent);
            // The exchange remembers the draft's time, so one left by an earlier kill is not
            // counted again.
            if (!absent && std::exchange(drafts[draft], written) != written) insideAWrite = true;
        }
        killsInsideWrites += insideAWrite;
    }
    std::cout << kills << " kills, " << killsInsideWrites << " of them inside a write\n";

    // The launch after the last kill works too.
    const int movesBefore = StoredMoves();
    Program last(command, fmt::format("{}{}", kToTheTable, kDrawAndSave));
    ASSERT_EQ(last.Wait(), 0) << last.Errors();
    EXPECT_EQ(StoredMoves(), movesBefore + 1);
}

TEST_F(InterruptionTest, AFullDiskLosesNothingAlreadySaved) {
    // Below, the zero limit holds only inside the parentheses, so cat is free of it. Ignoring XFSZ
    // turns a write over the limit into an error the program can report, where the signal would
    // have ended it.
    const std::pair before(Stored("save.dat"), Stored("prefs.json"));

    // No file of this process may grow. What it says leaves by a pipe.
    Program game(fmt::format("sh -c \"(trap '' XFSZ; ulimit -f 0; {}) 2>&1 | cat\"", command),
                 fmt::format("{}{}look\n", kToTheTable, kDrawAndSave));
    game.Wait();
    EXPECT_THAT(game.Output(), HasSubstr("Save file failed"));
    EXPECT_THAT(game.Output(), HasSubstr(R"("exceptions":0)"));
    // Compares the whole text of both files, not just their values.
    EXPECT_EQ(std::pair(Stored("save.dat"), Stored("prefs.json")), before);
}

}  // namespace
}  // namespace frellow
