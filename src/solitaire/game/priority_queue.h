#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace frellow::Solitaire {

/// Gives its entries back by priority, lowest or highest first. It is a binary heap in an array; entries of equal
/// priority never change places with each other, so they leave in an order that depends only on what came in.
template <class T>
class PriorityQueue {
public:
    explicit PriorityQueue(bool isMinPriorityQueue) : _isMinPriorityQueue(isMinPriorityQueue) {}

    int Count() const { return static_cast<int>(queue.size()); }

    void Enqueue(int priority, T object) {
        queue.push_back({priority, std::move(object)});
        ++heapSize;
        for (int i = heapSize; i > 0 && IsBefore(i, Parent(i)); i = Parent(i)) Swap(i, Parent(i));
    }

    T Dequeue() {
        if (heapSize < 0) throw std::out_of_range("Queue is empty");
        T object = std::move(queue.front().Object);
        queue.front() = std::move(queue.back());
        queue.pop_back();
        --heapSize;
        for (int i = 0;;) {
            int best = i;
            if (ChildL(i) <= heapSize && IsBefore(ChildL(i), best)) best = ChildL(i);
            if (ChildR(i) <= heapSize && IsBefore(ChildR(i), best)) best = ChildR(i);
            if (best == i) break;
            Swap(i, best);
            i = best;
        }
        return object;
    }

private:
    struct Node {
        int Priority;
        T Object;
    };

    static int Parent(int i) { return (i - 1) / 2; }
    static int ChildL(int i) { return 2 * i + 1; }
    static int ChildR(int i) { return 2 * i + 2; }

    /// Strictly: an equal priority is never before.
    bool IsBefore(int i, int j) const {
        return _isMinPriorityQueue ? queue[i].Priority < queue[j].Priority : queue[i].Priority > queue[j].Priority;
    }

    void Swap(int i, int j) { std::swap(queue[i], queue[j]); }

    std::vector<Node> queue;

    /// The index of the last entry; -1 when empty.
    int heapSize = -1;
    bool _isMinPriorityQueue;
};

}  // namespace frellow::Solitaire
