#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace frellow::Solitaire {

/// Gives its entries back by priority, lowest or highest first; equal priorities come in no particular order.
template <class T>
class PriorityQueue {
public:
    explicit PriorityQueue(bool isMinPriorityQueue) : order_{isMinPriorityQueue} {}

    int Count() const { return static_cast<int>(queue.size()); }

    void Enqueue(int priority, T object) {
        queue.push_back({priority, std::move(object)});
        std::ranges::push_heap(queue, order_);
    }

    T Dequeue() {
        if (queue.empty()) throw std::out_of_range("Queue is empty");
        std::ranges::pop_heap(queue, order_);
        T object = std::move(queue.back().object);
        queue.pop_back();
        return object;
    }

private:
    struct Entry {
        int priority;
        T object;
    };

    struct LeavesLater {
        bool _isMinPriorityQueue;

        bool operator()(const Entry& a, const Entry& b) const {
            return _isMinPriorityQueue ? a.priority > b.priority : a.priority < b.priority;
        }
    };

    std::vector<Entry> queue;
    LeavesLater order_;
};

}  // namespace frellow::Solitaire
