#pragma once

#include "engine/files/files.h"

namespace frellow {

/// Renumbers a folder's per-level files: `startName` becomes `startIndex`, and the levels below it follow at the same
/// distance for as long as their new number is at least 1. A level's files are "Level N" with any ending, so a scene
/// moves together with its companions.
struct ChangeScaneNameHelper {
    /// Gives how many files were moved. Throws, having changed nothing, when a file that stays is in the way.
    int StartChange() const;

    int startName = 41;
    int startIndex = 28;
    Files::Path pathName;
};

}  // namespace frellow
