#pragma once

#include <cstdint>

namespace frellow {

/// How often this thread has called operator new. A program that asks gets a counting one in place of the library's.
std::int64_t AllocationCount();

}  // namespace frellow
