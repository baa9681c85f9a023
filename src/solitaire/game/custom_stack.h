#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace frellow::Solitaire {

/// A stack that can also forget its oldest entry.
template <class T>
class CustomStack {
public:
    int Count() const { return static_cast<int>(items.size()); }
    void Push(T item) { items.push_back(std::move(item)); }
    void Clear() { items.clear(); }

    /// The newest entry, or null. Valid until the stack changes.
    T* Peek() { return items.empty() ? nullptr : &items.back(); }

    std::optional<T> Pop() {
        if (items.empty()) return std::nullopt;
        T newest = std::move(items.back());
        items.pop_back();
        return newest;
    }

    void RemoveOldest() {
        if (!items.empty()) items.pop_front();
    }

private:
    std::deque<T> items;
};

}  // namespace frellow::Solitaire
