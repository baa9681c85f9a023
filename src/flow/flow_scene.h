#pragma once

namespace frellow {

class TopCanvas;

/// Puts the levels, the lives and the rating into the current scene, to live for the whole run, and registers the home
/// screen and the other popups of this floor. All the floors beneath must have been built, and a FlowHost provided.
void BuildFlow(TopCanvas& canvas);

}  // namespace frellow
