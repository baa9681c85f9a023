#pragma once

namespace frellow {

/// Puts the clock, the configuration, the save, the sound and the version texts into the current scene, to live for
/// the whole run, and restores the language. The platform and a FoundationHost must have been provided.
void BuildFoundation();

}  // namespace frellow
