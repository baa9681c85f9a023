#pragma once

namespace frellow {

class TopCanvas;

/// Puts the catalogue, the purchases, the ad removal and the daily jobs into the current scene, to live for the whole
/// run, and registers the economy's popups. The services and an EconomyHost must exist.
void BuildEconomy(TopCanvas& canvas);

}  // namespace frellow
