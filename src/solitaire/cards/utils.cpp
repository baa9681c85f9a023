/*
 * Formats a play time and finds the pile at a place on the table, from the colliders of empty
 * slots and of cards.
 */
#include "solitaire/cards/utils.h"

#include <cmath>

#include <fmt/core.h>

#include "solitaire/cards/card.h"
#include "solitaire/cards/snap_manager.h"

namespace frellow::Solitaire::Utils {

std::string GetTimestamp(double seconds) {
    // The clamp turns negative times into zero and keeps the cast within range. 3725 seconds give
    // 1 hour, 2 minutes and 5 seconds.
    const auto whole = static_cast<std::int64_t>(std::clamp(seconds, 0.0, 1e15));
    const std::string minutesAndSeconds = fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
    const std::int64_t hours = whole / 3600 % 24;
    return hours == 0 ? minutesAndSeconds : fmt::format("{:02}:{}", hours, minutesAndSeconds);
}

SnapManager* GetNearestSnapManager(const Card* card) {
    if (!card) return nullptr;

    // The reach is far greater in z than across, because cards of one pile differ in z by their
    // index.
    constexpr Vec3 kReach{10, 10, 1000};
    const std::vector<Collider*> colliders = Physics::OverlapBox(card->GetNode().Position(), kReach);
    for (const Collider* collider : colliders) {
        // Slots are tried before cards, and the first hit wins; distances are not compared.
        if (SnapManager* pile = SlotOf(*collider)) return pile;
    }
    for (const Collider* collider : colliders) {
        const Card* other = collider->GetNode().Get<Card>();
        // A lifted card has no pile and is passed over.
        if (other && other->Pile()) return other->Pile();
    }
    return nullptr;
}

SnapManager* SlotOf(const Collider& collider) {
    const Node& node = collider.GetNode();
    return node.Tag() == kSnapTag ? node.GetInParents<SnapManager>() : nullptr;
}

}  // namespace frellow::Solitaire::Utils
