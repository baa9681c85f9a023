/*
 * Checks an event bus that finds its handlers by event name: the order of calls, repeated and
 * removed subscriptions, changes made during a dispatch, and failures. The listeners add their
 * letters to one shared trail, so the string Ping returns shows who heard the event and in what
 * order.
 */
#include "foundation/core/event_bus.h"

#include "tests/engine/support/engine_test.h"

namespace frellow {
namespace {

using Bus = EventSystemServiceStatic;

/// Adds its letter to a trail.
struct Listener : Component {
    Listener(std::string& trail, char letter) : trail(trail), letter(letter) {}
    void Hear() { trail += letter; }
    void HearTwice() { trail += std::string(2, letter); }

    std::string& trail;
    char letter;
};

class EventBusTest : public EngineTest {
protected:
    Listener& Subscribe(char letter) {
        Listener& listener = Node::Create("Listener").Add<Listener>(trail, letter);
        Bus::AddListener(listener, "Ping", &Listener::Hear);
        return listener;
    }

    std::string Ping() {
        // Cleared first so that the result covers this dispatch alone. After a throw the trail
        // still holds what was heard up to then.
        trail.clear();
        Bus::DispatchAll("Ping");
        return trail;
    }

    std::string trail;
};

TEST_F(EventBusTest, CallsEachSubscriptionOnceNewestFirst) {
    EXPECT_EQ(Ping(), "");
    Listener& a = Subscribe('a');
    Listener& b = Subscribe('b');
    // The repeated handler is refused and logged, while HearTwice is a separate subscription of
    // the same listener. Newest first, that gives aa, b, a.
    Bus::AddListener(a, "Ping", &Listener::Hear);
    Bus::AddListener(a, "Ping", &Listener::HearTwice);
    EXPECT_EQ(Ping(), "aaba");
    EXPECT_EQ(Logged("Duplicate Add found event name Ping"), 1);

    Bus::RemoveListener(a, "Ping", &Listener::Hear);
    // Neither this removal nor the next matches a subscription, and both do nothing.
    Bus::RemoveListener(b, "Ping", &Listener::HearTwice);
    Bus::RemoveListener(b, "Pong", &Listener::Hear);
    EXPECT_EQ(Ping(), "aab");

    // Destroying the node ends its subscriptions without a call to RemoveListener.
    a.GetNode().Destroy();
    EXPECT_EQ(Ping(), "b");
}

TEST_F(EventBusTest, AHandlerMayChangeTheSubscriptionsOfItsOwnEvent) {
    Subscribe('a');
    Listener& b = Subscribe('b');
    // Runs after c and before b. Removing b takes effect within the same dispatch, whereas the
    // forty new listeners are first heard in the next one.
    Bus::AddListener(owner, "Ping", [&] {
        Bus::RemoveListener(owner, "Ping");
        Bus::RemoveListener(b, "Ping", &Listener::Hear);
        for (int count = 0; count < 40; ++count) Subscribe('n');
        trail += '!';
    });
    Subscribe('c');
    EXPECT_EQ(Ping(), "c!a");
    EXPECT_EQ(Ping(), std::string(40, 'n') + "ca");
}

TEST_F(EventBusTest, AFailureOrWrongArgumentsReachTheRaiser) {
    Subscribe('a');
    // This handler wants a number that Ping does not pass. The failure ends the dispatch, so b has
    // been heard and the older a is not reached.
    Bus::AddListener(owner, "Ping", [](int) {});
    Subscribe('b');
    EXPECT_ANY_THROW(Ping());
    EXPECT_EQ(trail, "b");

    Bus::AddListener(owner, "Level", [](int) {});
    // Argument types are checked when the event is raised, not on subscribing.
    EXPECT_ANY_THROW(Bus::DispatchAll("Level", "one"));
    EXPECT_NO_THROW(Bus::DispatchAll("Level", 1));
}

}  // namespace
}  // namespace frellow
