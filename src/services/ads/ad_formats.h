#pragma once

namespace frellow {

/// Which formats ad mediation starts. Rewarded ads also come from the waterfall, whatever this says.
struct AdFormats {
    bool appOpen = true;
    bool banner = true;
    bool interstitial = true;
    bool rewarded = true;
};

}  // namespace frellow
