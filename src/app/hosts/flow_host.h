#pragma once

namespace frellow {

/// Connects the screens to the testers' tools.
void ProvideFlowHost();

}  // namespace frellow
