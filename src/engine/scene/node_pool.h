#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace frellow {

/// Keeps nodes of one kind for reuse. They stay in the tree, inactive, and go when their parent does.
class NodePool {
public:
    /// Makes one more node, as a child of the given parent.
    using Factory = std::function<Node&(Node& parent)>;

    explicit NodePool(Factory factory = {}) : factory_(std::move(factory)) {}

    /// An active node as the last child of `parent`. One that is reused is otherwise as it was returned.
    Node& Take(Node& parent);

    /// Returning a node twice does no harm.
    void Return(Node& node);

private:
    Factory factory_;
    std::vector<Ref<Node>> spare_;
};

}  // namespace frellow
