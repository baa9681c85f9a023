/*
 * Finds names by a linear search through a vector, which keeps the order of insertion and suits
 * short lists.
 */
#include "platform/event_params.h"

#include <algorithm>
#include <stdexcept>

namespace frellow {

// The reference points into the vector, so adding another name may invalidate it.
EventValue& EventParams::operator[](std::string_view name) {
    const auto found = std::ranges::find(entries_, name, &value_type::first);
    return found != entries_.end() ? found->second : entries_.emplace_back(name, EventValue()).second;
}

const EventValue& EventParams::at(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &value_type::first);
    if (found == entries_.end()) throw std::out_of_range("There is no event parameter " + std::string(name) + ".");
    return found->second;
}

}  // namespace frellow
