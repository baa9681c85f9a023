#include "engine/core/log.h"

#include "engine/files/files.h"
#include "tests/engine/support/engine_test.h"

namespace frellow {
namespace {

using LogTest = EngineTest;

bool IsInTheFile(const TemporaryFolder& folder, std::string_view line) {
    return Files::Read(folder.Path() / "game.log").value_or("").find(line) != std::string::npos;
}

// A run that crashes has no chance to write out what it holds back, and its last lines are the ones to read.
TEST_F(LogTest, EachLineIsInTheFileAtOnceAndTheNextLaunchKeepsIt) {
    Log::Info("[Test] the first run's last word");
    EXPECT_TRUE(IsInTheFile(folder, "the first run's last word"));
    Kill();
    Launch();
    Log::Info("[Test] the second run");
    EXPECT_TRUE(IsInTheFile(folder, "the first run's last word"));
    EXPECT_TRUE(IsInTheFile(folder, "the second run"));
}

}  // namespace
}  // namespace frellow
