#pragma once

#include "engine/files/files.h"

namespace frellow {

/// Brings an artist's new pictures into the project.
namespace ReplaceArtHelper {

/// Copies each PNG under `artFolder` over every PNG under `assetFolder` that has the same name up to its first dot, and
/// then deletes the ones that were copied. Gives how many files were replaced.
/// Throws when a file cannot be read or written, or when one folder holds the other; nothing is deleted then.
int FindPng(const Files::Path& assetFolder, const Files::Path& artFolder);

}  // namespace ReplaceArtHelper

}  // namespace frellow
