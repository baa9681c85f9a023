#pragma once

namespace frellow {

/// Connects the economy to the levels around it.
void ProvideEconomyHost();

}  // namespace frellow
