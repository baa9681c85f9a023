#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace frellow {

/// Changes a count, which stops at the limits of an int instead of wrapping.
constexpr void AddSaturating(int& count, std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    count = static_cast<int>(std::clamp<std::int64_t>(count + change, Limits::min(), Limits::max()));
}

}  // namespace frellow
