#include "debug/cheats/cheat_level.h"

#include <fmt/core.h>

#include "debug/cheats/level_jumps.h"
#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "ui/kit/kit.h"

namespace frellow {
namespace {

struct LastJump {
    int level = 2;
};

}  // namespace

int CheatLevel::currentLevel() {
    return RunLocal<LastJump>().level;
}

void CheatLevel::Build() {
    constexpr Vec2 kCell{240, Metrics::kTapSize};

    Node& row = Kit::AddRow(GetNode(), "Row");
    const Phrase levelText = Phrase::Fixed(fmt::format("LEVEL {0}", currentLevel()));
    Kit::AddLabel(row, "Title", levelText, Styles::kLightHeading, kCell);
    levelInput = Kit::AddTextInput(row, "Level", {}, kCell.x);
    levelInput->SetText(std::to_string(currentLevel()));
    Kit::AddButton(row, "Go", Phrase::Fixed("Go"), {.size = kCell}).clicked.Connect(*this, &CheatLevel::Go);
}

void CheatLevel::Go() {
    const std::optional<int> level = Strings::ParseInt(levelInput->Text());
    if (!level) return;
    RunLocal<LastJump>().level = *level;
    LevelJumps::LoadLevelScene(*level);
}

}  // namespace frellow
