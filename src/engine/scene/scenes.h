#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

/// Scenes are builders registered by name. Loading one destroys every node that is not kept across scenes.
namespace frellow::Scenes {

/// The builder makes its nodes with Node::Create. Their components wake once it has returned.
void Register(std::string name, std::function<void()> builder);
bool Exists(std::string_view name);
std::vector<std::string> Names();

/// Loads the scene at the start of the next frame. An unknown name logs an error and gives false.
bool Load(std::string_view name);

/// Carries out a Load. The engine calls it.
void LoadPending();

/// Destroys every node at once, those kept across scenes too.
void DestroyAll();

const std::string& Current();

/// Raised with the scene's name after its components have woken.
Signal<const std::string&>& Loaded();

/// The parent of the topmost nodes, for walks of everything. It is no node of any scene.
const Node& Root();

/// Every T on an active node, in tree order.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found = Root().GetAllInChildren<T>();
    std::erase_if(found, [](const T* component) { return !component->GetNode().IsActiveInTree(); });
    return found;
}

template <class T>
T* Find() {
    const std::vector<T*> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace frellow::Scenes
