#pragma once

#include <span>
#include <vector>

namespace frellow::bake {

inline constexpr int kMaxPageSide = 2048;

/// A rectangle to be put on a page, in pixels. `Pack` fills in where.
struct Slot {
    int width = 0;
    int height = 0;
    bool alone = false;  ///< Whether it needs a page to itself.
    int page = 0;
    int x = 0;
    int y = 0;
};

/// The size of a page in pixels.
struct PageSize {
    int width = 0;
    int height = 0;
};

/// Places the slots on few and small pages, and returns their sizes. Throws when a slot is larger than a page.
std::vector<PageSize> Pack(std::span<Slot> slots);

}  // namespace frellow::bake
