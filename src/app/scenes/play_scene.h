#pragma once

namespace frellow {

/// The card table and the level screen around it, loaded anew for every deal.
void BuildPlayScene();

}  // namespace frellow
