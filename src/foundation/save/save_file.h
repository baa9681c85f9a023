#pragma once

#include <string>
#include <string_view>

#include "foundation/save/save_data.h"

/// The text of "save.dat": JSON, by field name and without a version.
namespace frellow::SaveFile {

/// The save of a player who has never played.
SaveData New();

/// Completes what an older save lacks. Throws JsonError.
SaveData Parse(std::string_view text);

std::string Write(const SaveData& save);

}  // namespace frellow::SaveFile
