#pragma once

namespace frellow {

/// Connects the card table to the levels, popups, ads and analytics around it.
void ProvideTableHost();

}  // namespace frellow
