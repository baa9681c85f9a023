#pragma once

#include "flow/host.h"

namespace frellow {

class TopCanvas;

/// Registers the cheat popup and the debug options. The floors beneath must have been built, and a DebugHost provided.
void BuildDebug(TopCanvas& popups);

/// Puts the hidden debug button on the map and on the level screen. A test build also gets the hidden near-win button,
/// and a button in the settings that opens the cheat popup.
void AddTestControls(FlowHost::Place place, Node& parent);

}  // namespace frellow
