#pragma once

#include <string>

namespace frellow {

/// A measured figure, and the bound that it should keep.
struct Goal {
    enum class Bound { AtMost, AtLeast };

    std::string name;
    double figure = 0;
    Bound bound = Bound::AtMost;
    double limit = 0;
    std::string unit;

    /// What the figure was worked out from.
    std::string detail;

    bool IsMet() const { return bound == Bound::AtMost ? figure <= limit : figure >= limit; }
};

namespace Goals {

void Record(Goal goal);

/// Prints all that were recorded, and says whether all were met.
bool Print();

}  // namespace Goals
}  // namespace frellow
