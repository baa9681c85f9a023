#pragma once

#include <string>

#include "engine/files/files.h"

namespace frellow {

/// A file's name up to its first dot.
inline std::string BaseName(const Files::Path& file) {
    const std::string name = file.filename().string();
    return name.substr(0, name.find('.'));
}

}  // namespace frellow
