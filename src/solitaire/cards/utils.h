#pragma once

#include <string>

#include "engine/physics/collider.h"

namespace frellow::Solitaire {

class Card;
class SnapManager;

namespace Utils {

/// "01:05", or from an hour on "01:02:05".
std::string GetTimestamp(double seconds);

/// The pile that a card is over, or null.
SnapManager* GetNearestSnapManager(const Card* card);

/// The pile whose empty slot this collider is, or null.
SnapManager* SlotOf(const Collider& collider);

}  // namespace Utils
}  // namespace frellow::Solitaire
