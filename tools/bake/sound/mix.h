#pragma once

#include "bake/sound/recording.h"
#include "bake/sound/score.h"

namespace frellow::bake {

/// Performs the score at its loudness, or as near to it as leaves headroom. A loop is exactly as long as it is
/// written, and what rings on past its end is heard at its start. Throws when the score is silent.
Recording Mix(const Score& score);

}  // namespace frellow::bake
