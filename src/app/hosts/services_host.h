#pragma once

namespace frellow {

/// Connects the ads and the analytics to ad removal, the play-to-earn overlay, the card table and the testers' switch.
void ProvideServicesHost();

}  // namespace frellow
