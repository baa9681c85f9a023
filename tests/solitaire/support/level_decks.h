#pragma once

#include <map>
#include <string>
#include <vector>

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

/// The places at which a dealt deck differs from its file, and the card that lies there instead.
inline std::map<int, std::string> ChangesTo(const std::vector<CardTpl>& file, const std::vector<CardTpl>& dealt) {
    std::map<int, std::string> changes;
    for (std::size_t index = 0; index < file.size() && index < dealt.size(); ++index) {
        if (dealt[index] != file[index]) changes[static_cast<int>(index)] = dealt[index].ToString();
    }
    return changes;
}

}  // namespace frellow::Solitaire
