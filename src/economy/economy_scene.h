#pragma once

namespace frellow {

/// Puts the catalogue, the purchases, the ad removal and the daily jobs into the current scene, to live for the whole
/// run, and registers the economy's popups. The registry and the services must exist, and an EconomyHost.
void BuildEconomy();

}  // namespace frellow
