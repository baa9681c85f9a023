#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace frellow {

/// The parameters of one analytics event, by name.
using EventValue = std::variant<std::string, std::int64_t, double>;
using EventParams = std::map<std::string, EventValue, std::less<>>;

}  // namespace frellow
