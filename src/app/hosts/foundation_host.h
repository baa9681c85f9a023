#pragma once

namespace frellow {

/// Connects the save, the configuration and the locale to the services, the economy and the levels.
void ProvideFoundationHost();

}  // namespace frellow
