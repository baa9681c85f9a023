#pragma once

#include <cstdlib>

#include "engine/core/strings.h"

namespace frellow {

/// These tests are short as they stand. `./check soak` lengthens and reseeds them through the environment.
inline int SoakSetting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? Strings::ParseInt(text).value() : fallback;
}

inline int SoakSeed() {
    return SoakSetting("FRELLOW_SEED", 1);
}

}  // namespace frellow
