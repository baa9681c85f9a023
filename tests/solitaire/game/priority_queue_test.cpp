/*
 * Fills a queue from a list of priorities and names, drains it into one string and compares that
 * with the expected order, for queues that give the smallest and the largest priority first. It
 * also checks that a drained queue throws.
 */
#include "solitaire/game/priority_queue.h"

#include <string>

#include <gmock/gmock.h>

namespace frellow::Solitaire {
namespace {

struct Case {
    bool isMin;
    // Entries go in as listed, which decides ties. In the last case the heap is c b a d e once c
    // has risen. Taking c brings e to the root, then d, then a, which gives "cedab".
    std::vector<std::pair<int, std::string>> entries;
    std::string order;
};

std::string Drain(PriorityQueue<std::string>& queue) {
    std::string order;
    while (queue.Count() > 0) order += queue.Dequeue();
    return order;
}

TEST(PriorityQueueTest, GivesEntriesBackByPriorityAndTiesInTheHeapsOwnOrder) {
    const std::vector<Case> cases{
        {true, {{5, "a"}, {1, "b"}, {3, "c"}, {1, "d"}}, "bdca"},
        {false, {{5, "a"}, {1, "b"}, {3, "c"}, {1, "d"}}, "acdb"},
        // Equal priorities never trade places: the last entry comes up to the root and stays there.
        {true, {{1, "a"}, {1, "b"}, {1, "c"}, {1, "d"}}, "adcb"},
        {true, {{2, "a"}, {2, "b"}, {1, "c"}, {2, "d"}, {2, "e"}}, "cedab"},
    };
    for (const Case& test : cases) {
        PriorityQueue<std::string> queue(test.isMin);
        for (const auto& [priority, name] : test.entries) queue.Enqueue(priority, name);
        EXPECT_EQ(Drain(queue), test.order) << (test.isMin ? "min" : "max") << " queue";
    }
}

TEST(PriorityQueueTest, AnEmptyQueueRefusesToGiveAnything) {
    PriorityQueue<std::string> queue(true);
    queue.Enqueue(1, "a");
    queue.Dequeue();
    EXPECT_THROW(
        {
            try {
                queue.Dequeue();
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "Queue is empty");
                throw;
            }
        },
        std::out_of_range);
}

}  // namespace
}  // namespace frellow::Solitaire
