/*
 * Draws the next celebration from a pool, which it refills with every value except Default once it
 * is empty.
 */
#include "solitaire/celebration/win_anim.h"

#include <algorithm>

#include "engine/core/random.h"

namespace frellow::Solitaire {

WinAnim WinAnimPool::Draw(bool hasTravelCoin) {
    if (randomWinAnim.empty()) {
        std::ranges::remove_copy(ValuesOf<WinAnim>(), std::back_inserter(randomWinAnim), WinAnim::Default);
    }

    WinAnim chosen = WinAnim::Plane;
    if (!hasTravelCoin) {
        chosen = randomWinAnim[CosmeticRandom().Range(0, static_cast<int>(randomWinAnim.size()))];
        if (chosen == WinAnim::Plane) chosen = WinAnim::Default;
    }
    // The refill leaves out Default, so erasing that value takes nothing away.
    std::erase(randomWinAnim, chosen);
    return chosen;
}

}  // namespace frellow::Solitaire
