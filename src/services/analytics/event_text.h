#pragma once

#include <string>

#include "platform/event_params.h"

namespace frellow {

/// A parameter as the services that take only text get it: a number in the device's culture, "True" or "False",
/// and nothing for an absent value.
std::string EventText(const EventValue& value);

}  // namespace frellow
