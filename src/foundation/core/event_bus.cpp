/*
 * Keeps a list of subscriptions for each event name and calls their handlers on dispatch. Removal
 * and the death of a target leave the entry in its list, where Dispatch skips it. A later Add to
 * the same event erases such entries, but only while no dispatch runs.
 */
#include "foundation/core/event_bus.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/log.h"
#include "engine/core/run_local.h"

namespace frellow {

/// One subscription. Removing it only clears its target, since a dispatch may be running its handler.
struct EventSystemServiceStatic::EventBatchStatic {
    ObjectId target;
    // Empty for a lambda, so a search without a method finds the target's oldest lambda.
    std::optional<MethodId> method;
    Handler handler;
};

/// The subscriptions of each event, oldest first. A deque keeps a running handler in place while others are added.
struct EventSystemServiceStatic::Bus {
    using Subscriptions = std::deque<EventBatchStatic>;

    /// Counts a dispatch for as long as it lives.
    struct Dispatching {
        // The destructor lowers the count even when a handler throws. Nested dispatches raise it
        // further, so it is zero only when none runs.
        explicit Dispatching(Bus& bus) : depth(++bus.dispatchDepth) {}
        ~Dispatching() { --depth; }
        int& depth;
    };

    Subscriptions* Find(std::string_view eventName) {
        const auto found = eventBatchStaticDict.find(eventName);
        return found == eventBatchStaticDict.end() ? nullptr : &found->second;
    }

    EventBatchStatic* Find(std::string_view eventName, ObjectId target, const std::optional<MethodId>& method) {
        Subscriptions* list = Find(eventName);
        if (!list) return nullptr;
        const auto found = std::ranges::find_if(
            *list, [&](const EventBatchStatic& each) { return each.target == target && each.method == method; });
        return found == list->end() ? nullptr : &*found;
    }

    std::map<std::string, Subscriptions, std::less<>> eventBatchStaticDict;
    int dispatchDepth = 0;
};

void EventSystemServiceStatic::Add(const Object& target, std::string_view eventName, Handler handler,
                                   std::optional<MethodId> method) {
    Bus& bus = RunLocal<Bus>();
    if (method && bus.Find(eventName, target.Id(), method)) {
        Log::Error("Duplicate Add found event name {}", eventName);
        return;
    }
    Bus::Subscriptions& list = bus.eventBatchStaticDict[std::string(eventName)];
    // Erasing during a dispatch could destroy the running handler and shift the positions that
    // Dispatch counts down.
    if (bus.dispatchDepth == 0) std::erase_if(list, [](const auto& each) { return !each.target.IsAlive(); });
    list.push_back({target.Id(), method, std::move(handler)});
}

void EventSystemServiceStatic::Remove(const Object& target, std::string_view eventName,
                                      std::optional<MethodId> method) {
    if (EventBatchStatic* subscription = RunLocal<Bus>().Find(eventName, target.Id(), method))
        subscription->target = {};
}

void EventSystemServiceStatic::Dispatch(std::string_view eventName, std::span<const Argument> arguments) {
    Bus& bus = RunLocal<Bus>();
    const Bus::Subscriptions* list = bus.Find(eventName);
    if (!list) return;

    const Bus::Dispatching dispatching(bus);
    // The size is read once and positions go down, so a handler added to this event meanwhile
    // waits for the next dispatch. Three entries run as 2, 1, 0, and an empty list runs none.
    for (std::size_t position = list->size(); position-- > 0;) {
        const EventBatchStatic& subscription = (*list)[position];
        // Checked just before each call, since a handler that ran earlier may have removed this
        // one.
        if (subscription.target.IsAlive()) subscription.handler(arguments);
    }
}

}  // namespace frellow
