#pragma once

namespace frellow {

/// Connects the popups and widgets to popup analytics and to the card table.
void ProvideUiHost();

}  // namespace frellow
