#pragma once

#include "engine/async/routine.h"
#include "engine/scene/component.h"

namespace frellow {

/// Starts the offers' diagnostic trace, and notes in it from time to time why no offer has been shown yet.
class ExternalOffersDiagnosticsRunner final : public Component {
public:
    /// Call it once, before the first scene loads.
    static void Install();

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine Beat();
};

}  // namespace frellow
