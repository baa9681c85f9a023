#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "solitaire/motion/chase_target.h"
#include "ui/common/rotate_self.h"

namespace frellow::Solitaire {

using Corvane::Common::RotateSelf;

/// A spinning ring of points, each of which catches one chaser and carries it round.
class RotateParent final : public Component {
public:
    /// Lays out one point for each entry of `chaseTargets`, which may be absent, counter-clockwise from the top.
    void Create();

    /// Starts the spin, and one chase a frame.
    void StartChase();

    float radius = 5;
    std::vector<Ref<Node>> createdObjects;
    std::vector<Ref<ChaseTarget>> chaseTargets;
    Ref<RotateSelf> rotateSelf;

private:
    void Build() override;
    Routine StartEachChase();
};

}  // namespace frellow::Solitaire
