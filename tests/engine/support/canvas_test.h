#pragma once

#include "engine/ui/canvas.h"
#include "tests/engine/support/engine_test.h"

namespace frellow {

/// A run with one empty canvas.
class CanvasTest : public EngineTest {
protected:
    void Assemble() override { root = Node::Create("Canvas").Add<Canvas>().GetNode(); }

    /// A point of the canvas on the screen.
    static Vec2 At(float x, float y) { return Canvas::View().Point(Vec2(x, y)); }

    Ref<Node> root;
};

}  // namespace frellow
