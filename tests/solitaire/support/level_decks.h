#pragma once

#include <fmt/core.h>

#include "engine/files/resources.h"
#include "foundation/core/json_archive.h"
#include "solitaire/cards/card_tpl.h"

namespace frellow::Solitaire {

inline constexpr int kShippedLevels = 500;

/// One of the game's own deck files.
inline LevelDataOld ShippedLevel(int number) {
    const std::string text = Resources::Read(fmt::format("LevelTextDesign/Classic/Level {}.json", number));
    return ParseJson<LevelDataOld>(text).value();
}

}  // namespace frellow::Solitaire
