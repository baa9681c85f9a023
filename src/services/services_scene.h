#pragma once

namespace frellow {

class TopCanvas;

/// Puts the services root with its services, the native ads, the tracker, the version check, the message manager and
/// the no-internet notice into the current scene, to live for the whole run, and places the notice popup in the
/// registry. The foundation and a ServicesHost must exist. Only the internet check starts by itself.
void BuildServices(TopCanvas& popups);

}  // namespace frellow
