#pragma once

#include <string>
#include <vector>

namespace frellow {

/// Marks a component as a popup, whatever its base: it counts as shown while its node is active.
class AnyPopup {
protected:
    ~AnyPopup() = default;
};

/// The class names of all shown popups, in the registry or not, bottom first.
std::vector<std::string> ShownPopups();

}  // namespace frellow
