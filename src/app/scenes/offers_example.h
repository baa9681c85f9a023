#pragma once

namespace frellow {

/// The offers library on its own, with two buttons in place of a game.
void BuildOffersExample();

}  // namespace frellow
