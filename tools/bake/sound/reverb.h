#pragma once

#include "bake/sound/recording.h"

namespace frellow::bake {

/// Adds the echo of a soft room, and lengthens the recording by its tail. An `amount` of 1 is about as loud as the
/// sound itself.
void AddReverb(Recording& recording, double amount);

}  // namespace frellow::bake
