/*
 * Runs the renumbering and art replacement helpers on real files in a temporary folder. A Tree
 * maps names below the root to contents: Write puts one on disk and ReadAll takes the whole folder
 * back, so a lost, overwritten or stray file shows up as a difference between two trees.
 */
#include <map>

#include <fmt/core.h>

#include "debug/editor/change_scane_name_helper.h"
#include "debug/editor/replace_art_helper.h"
#include "tests/engine/support/engine_test.h"

namespace frellow {
namespace {

namespace fs = std::filesystem;
using Tree = std::map<std::string, std::string>;

class EditorToolsTest : public testing::Test {
protected:
    void Write(const Tree& files) const {
        for (const auto& [name, contents] : files) {
            fs::create_directories((root / name).parent_path());
            Files::Replace(root / name, contents);
        }
    }

    Tree ReadAll() const {
        Tree files;
        for (const fs::path& path : fs::recursive_directory_iterator(root)) {
            if (fs::is_regular_file(path)) files[path.lexically_relative(root)] = Files::Read(path).value();
        }
        return files;
    }

    /// Scenes and their companions, which hold the number that they had `shift` ago.
    static Tree Levels(int first, int last, int shift = 0) {
        Tree files;
        for (int level = first; level <= last; ++level) {
            files[fmt::format("Level {}.scene", level)] = fmt::format("scene {}", level - shift);
            files[fmt::format("Level {}.scene.meta", level)] = fmt::format("meta {}", level - shift);
        }
        return files;
    }

    TemporaryFolder folder;
    // Must stay below `folder`, whose path it takes when the fixture is built.
    fs::path root = folder.Path();
};

TEST_F(EditorToolsTest, RenumberingOverwritesNothingInEitherDirection) {
    Write(Levels(14, 41));
    // Twenty-eight levels with two files each make 56. Old and new numbers share 14 to 28, so a
    // move in the wrong order would overwrite a file still waiting, and the contents would tell.
    EXPECT_EQ(ChangeScaneNameHelper{.pathName = root}.StartChange(), 56);
    EXPECT_EQ(ReadAll(), Levels(1, 28, -13));

    ChangeScaneNameHelper{.startName = 28, .startIndex = 41, .pathName = root}.StartChange();
    EXPECT_EQ(ReadAll(), Levels(14, 41));
}

TEST_F(EditorToolsTest, RenumberingRefusesWhenATargetIsInTheWay) {
    // Level 13 is not among the files to move but holds the number that Level 26 needs. The
    // refusal must come before the first move, as the folder stays as it was.
    Write(Levels(13, 41));
    EXPECT_THROW(ChangeScaneNameHelper{.pathName = root}.StartChange(), Files::Error);
    EXPECT_EQ(ReadAll(), Levels(13, 41));
}

TEST_F(EditorToolsTest, NewArtReplacesItsNamesakesAndOnlyThenIsDeleted) {
    Write({{"assets/a/coin.png", "old"},
           {"assets/b/coin.small.png", "old"},
           {"assets/coin.svg", "old"},
           {"assets/gem.png", "old"},
           {"art/today/coin.v2.png", "new"},
           {"art/star.png", "new"}});
    const Tree before = ReadAll();
    EXPECT_THROW(ReplaceArtHelper::FindPng(root / "assets", root / "assets/a"), Files::Error);
    EXPECT_EQ(ReadAll(), before);

    EXPECT_EQ(ReplaceArtHelper::FindPng(root / "assets", root / "art"), 2);
    // Names match up to their first dot: coin.v2.png replaces coin.png and coin.small.png but not
    // the svg, and is then deleted. star.png has no namesake and stays.
    EXPECT_EQ(ReadAll(), (Tree{{"assets/a/coin.png", "new"},
                               {"assets/b/coin.small.png", "new"},
                               {"assets/coin.svg", "old"},
                               {"assets/gem.png", "old"},
                               {"art/star.png", "new"}}));
}

}  // namespace
}  // namespace frellow
