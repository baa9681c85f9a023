/*
 * Gives each slot a page and a position, using stb_rect_pack for those that can share. `Pack` sets
 * aside the slots that need a page alone, then fills one page after another from the waiting rest
 * until nothing is left. For each page `BestLayout` tries ever narrower widths and keeps the
 * smallest area. A rectangle's `id` is the index of its slot, which is how positions find their
 * way back.
 */
#include "bake/art/packing.h"

#include <algorithm>
#include <stdexcept>

#include <stb_rect_pack.h>

namespace frellow::bake {
namespace {

constexpr int kWidthStep = 32;

/// One try at filling a page.
struct Layout {
    std::vector<stbrp_rect> rects;
    PageSize size;
    bool complete = false;

    int Area() const { return size.width * size.height; }
};

Layout LayOut(std::vector<stbrp_rect> rects, int width) {
    stbrp_context context;
    // With one node per pixel of width the packer can work in single-pixel steps. The nodes must
    // outlive the packing, as the context points into them.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, kMaxPageSide, nodes.data(), width);
    Layout layout{.rects = std::move(rects)};
    layout.complete = stbrp_pack_rects(&context, layout.rects.data(), static_cast<int>(layout.rects.size()));
    for (const stbrp_rect& rect : layout.rects) {
        if (!rect.was_packed) continue;
        // The page shrinks to what is used, so it may end up smaller than the width tried.
        layout.size.width = std::max(layout.size.width, rect.x + rect.w);
        layout.size.height = std::max(layout.size.height, rect.y + rect.h);
    }
    return layout;
}

/// The smallest page that holds all of `rects`, or else a full page that holds some.
Layout BestLayout(const std::vector<stbrp_rect>& rects) {
    Layout best = LayOut(rects, kMaxPageSide);
    for (int width = kMaxPageSide - kWidthStep; width > 0; width -= kWidthStep) {
        Layout layout = LayOut(rects, width);
        // A single 100 by 50 rectangle is tried at widths from 2048 down to 128 and fails at 96.
        // Each complete try gives an area of 5000, and the strict comparison keeps the first.
        if (!layout.complete) break;
        if (layout.Area() < best.Area()) best = std::move(layout);
    }
    return best;
}

}  // namespace

std::vector<PageSize> Pack(std::span<Slot> slots) {
    std::vector<PageSize> pages;
    std::vector<stbrp_rect> waiting;
    for (int index = 0; index < std::ssize(slots); ++index) {
        Slot& slot = slots[index];
        // Beyond giving a clear message, this lets the loop below end: a rectangle no larger than
        // an empty page fits on it, so each round places something.
        if (std::max(slot.width, slot.height) > kMaxPageSide) {
            throw std::runtime_error("a sprite is larger than a page; lower its data-scale");
        }
        if (slot.alone) {
            slot.page = static_cast<int>(pages.size());
            pages.push_back({slot.width, slot.height});
        } else {
            waiting.push_back({.id = index, .w = slot.width, .h = slot.height});
        }
    }
    while (!waiting.empty()) {
        const Layout layout = BestLayout(waiting);
        waiting.clear();
        for (const stbrp_rect& rect : layout.rects) {
            if (!rect.was_packed) {
                waiting.push_back(rect);
                continue;
            }
            slots[rect.id].page = static_cast<int>(pages.size());
            slots[rect.id].x = rect.x;
            slots[rect.id].y = rect.y;
        }
        pages.push_back(layout.size);
    }
    return pages;
}

}  // namespace frellow::bake
