#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace frellow {

/// One parameter's value. The last alternative is a value that is absent.
using EventValue = std::variant<std::string, std::int64_t, double, bool, std::monostate>;

/// The parameters of one analytics event, by name, in the order in which they were added.
class EventParams {
public:
    using value_type = std::pair<std::string, EventValue>;
    using const_iterator = std::vector<value_type>::const_iterator;

    EventParams() = default;
    EventParams(std::initializer_list<value_type> entries) : entries_(entries) {}

    /// A new name is added at the end.
    EventValue& operator[](std::string_view name);
    /// Throws std::out_of_range for a name that it lacks.
    const EventValue& at(std::string_view name) const;

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const EventParams&) const = default;

private:
    std::vector<value_type> entries_;
};

}  // namespace frellow
