/*
 * Breaks file writes, kills the game and damages its files to see what survives on disk. Replacing
 * a file must leave either the old or the new text whole, preferences must outlast a normal exit,
 * and asset names must not lead out of their folder.
 */
#include "engine/files/files.h"

#include "engine/files/prefs.h"
#include "engine/files/resources.h"
#include "tests/engine/support/engine_test.h"

namespace frellow {
namespace {

using Files::WriteStep;
using FilesTest = EngineTest;

TEST_F(FilesTest, AFailedReplaceLeavesTheOldFileOrTheNewOne) {
    const Files::Path path = folder.Path() / "file";
    Files::Replace(path, "old");
    // SyncFolder has to stay last: it fails after the rename, so "new" is in place from then on,
    // and a later round would no longer find "old".
    for (const WriteStep failing :
         {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Rename, WriteStep::SyncFolder}) {
        Files::InjectFaults([failing](WriteStep step, const Files::Path&) { return step == failing; });
        EXPECT_THROW(Files::Replace(path, "new"), Files::Error);
        EXPECT_EQ(Files::Read(path), failing == WriteStep::SyncFolder ? "new" : "old");
    }
}

TEST_F(FilesTest, PreferencesAreWrittenOnLeavingButNotOnAKill) {
    Prefs::SetInt("int", -3);
    Prefs::SetFloat("float", 2);
    Away(1);
    Prefs::SetString("text", "lost");
    Kill();
    Launch();
    EXPECT_EQ(Prefs::GetInt("int"), -3);
    EXPECT_EQ(Prefs::GetFloat("float"), 2);
    EXPECT_FALSE(Prefs::HasKey("text"));

    Prefs::SetString("text", "kept");
    Relaunch();
    EXPECT_EQ(Prefs::GetString("text"), "kept");
    // The key holds a string, so asking for a number gives the fallback.
    EXPECT_EQ(Prefs::GetInt("text", 7), 7);
}

TEST_F(FilesTest, UnreadablePreferencesAreMovedAsideAndNeverOverEarlierOnes) {
    for (const char* damaged : {"{\"cut", "[]"}) {
        // Quits first, so that nothing the running game saves on its way out can replace the
        // damaged text.
        Quit();
        Files::Replace(folder.Path() / "prefs.json", damaged);
        Launch();
        EXPECT_TRUE(Prefs::Keys().empty());
    }
    EXPECT_EQ(Files::Read(folder.Path() / "prefs.json.bad"), "{\"cut");
    EXPECT_EQ(Files::Read(folder.Path() / "prefs.json.bad.2"), "[]");
}

TEST_F(FilesTest, ResourceNamesStayInsideTheAssetFolder) {
    using namespace std::string_view_literals;
    // The last name has a null character inside, which a C string would end at, leaving the name
    // of another file. The sv suffix keeps the whole length.
    for (const std::string_view name :
         {"/etc/passwd"sv, "../CMakeCache.txt"sv, "fonts/../../CMakeCache.txt"sv, "manifest.txt\0.json"sv}) {
        EXPECT_THROW(Resources::TryRead(name), Files::Error) << name;
        EXPECT_FALSE(Resources::Exists(name)) << name;
    }
}

}  // namespace
}  // namespace frellow
