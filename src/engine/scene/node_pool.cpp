/*
 * Take works back from the most recently returned node, dropping handles that are empty or doomed,
 * and turns to the factory only once the list has run out.
 */
#include "engine/scene/node_pool.h"

#include <algorithm>

namespace frellow {

Node& NodePool::Take(Node& parent) {
    while (!spare_.empty()) {
        Node* node = spare_.back();
        spare_.pop_back();
        if (!node || node->IsDoomed()) continue;
        if (node->Parent() != &parent) node->SetParent(&parent, Node::Keep::Local);
        return node->BringToFront().SetActive(true);
    }
    return factory_(parent);
}

void NodePool::Return(Node& node) {
    node.SetActive(false);
    if (std::ranges::find(spare_, &node, &Ref<Node>::Get) == spare_.end()) spare_.emplace_back(node);
}

}  // namespace frellow
