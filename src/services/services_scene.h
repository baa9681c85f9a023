#pragma once

namespace frellow {

/// Puts the services root with its services, the native ads, the tracker, the version check, the message manager and
/// the no-internet notice into the current scene, to live for the whole run, and places the notice popup in the
/// registry. The foundation, the registry and a ServicesHost must exist. Nothing starts before the loading asks.
void BuildServices();

}  // namespace frellow
