/*
 * Checks an event that keeps handlers in the order they were added and calls them on raise. Adding
 * a handler yields a Connection for removing it later, or a ScopedConnection that removes it when
 * destroyed or reset. The parameterised cases pin down what a running raise does when a handler
 * changes the list: additions wait for the next raise, while removals take effect at once for
 * handlers not yet reached. The remaining tests cover lifetimes, such as a handler that removes
 * itself, an event destroyed during its own raise, and connections that outlast or move with their
 * event.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Connection;
using engine::Event;
using engine::ScopedConnection;

// Records which handlers ran, by label, so a test can read the call order.
struct Recorder {
    std::vector<std::string> calls;
    // The returned handler holds a pointer to this Recorder, which must therefore outlive any
    // raise that reaches it; the label is copied into the closure.
    std::function<void()> handler(std::string label) {
        return [this, label] { calls.push_back(label); };
    }
};

TEST(Event, RaisesHandlersInAddOrderWithArguments) {
    Event<int, const std::string&> e;
    std::vector<std::string> seen;
    e.add([&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
    e.add([&](int n, const std::string& s) { seen.push_back("b" + std::to_string(n) + s); });
    e.raise(3, "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"a3x", "b3x"}));
    EXPECT_EQ(e.size(), 2u);
}

TEST(Event, RaiseWithoutHandlersAndEmptyHandlersAreNoOps) {
    Event<int> e;
    e.raise(1);
    // An empty function is not stored, so there is nothing to disconnect and raise has no empty
    // target to call.
    Connection c = e.add(nullptr);
    EXPECT_FALSE(c.valid());
    EXPECT_EQ(e.size(), 0u);
    e.raise(2);
}

TEST(Event, RemoveTakesOnlyThatHandlerAndIgnoresStaleOrForeignConnections) {
    Event<> e, other;
    Recorder r;
    Connection a = e.add(r.handler("a"));
    e.add(r.handler("b"));
    Connection foreign = other.add(r.handler("other"));
    e.remove(foreign);  // ids are unique across events
    e.remove(a);
    // The second removal of a and the default-constructed Connection below must both leave b in
    // place.
    e.remove(a);
    e.remove(Connection{});
    e.raise();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"b"}));
    EXPECT_EQ(e.size(), 1u);
    EXPECT_EQ(other.size(), 1u);
}

// What happens to the handlers of one raise when the first handler changes the list.
struct DuringRaiseCase {
    const char* name;
    // Runs inside the first handler on each raise that reaches it, so an action must also make
    // sense the second time round.
    std::function<void(Event<>&, std::vector<Connection>&, Recorder&)> firstHandlerDoes;
    std::vector<std::string> firstRaise;
    std::vector<std::string> secondRaise;
    // GoogleTest finds this by argument-dependent lookup and prints the case name when a case
    // fails.
    friend void PrintTo(const DuringRaiseCase& c, std::ostream* os) { *os << c.name; }
};

class EventDuringRaise : public testing::TestWithParam<DuringRaiseCase> {};

TEST_P(EventDuringRaise, FollowsTheSnapshotRule) {
    const auto& tc = GetParam();
    Event<> e;
    Recorder r;
    // Sized up front and captured by reference: the first handler is added before cs[1] and cs[2]
    // are filled, but reads them only during raise.
    std::vector<Connection> cs(3);
    cs[0] = e.add([&] {
        r.calls.push_back("a");
        tc.firstHandlerDoes(e, cs, r);
    });
    cs[1] = e.add(r.handler("b"));
    cs[2] = e.add(r.handler("c"));
    e.raise();
    EXPECT_EQ(r.calls, tc.firstRaise);
    r.calls.clear();
    e.raise();
    EXPECT_EQ(r.calls, tc.secondRaise);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventDuringRaise,
    testing::Values(
        DuringRaiseCase{"RemovesItself",
                        [](Event<>& e, std::vector<Connection>& cs, Recorder&) { e.remove(cs[0]); },
                        {"a", "b", "c"}, {"b", "c"}},
        DuringRaiseCase{"RemovesOneNotYetReached",
                        [](Event<>& e, std::vector<Connection>& cs, Recorder&) { e.remove(cs[1]); },
                        {"a", "c"}, {"a", "c"}},
        DuringRaiseCase{"AddsOne",
                        [](Event<>& e, std::vector<Connection>&, Recorder& r) {
                            // The handler runs again in the second raise, when the size is already
                            // 4; without the check it would add another "d".
                            if (e.size() == 3) e.add(r.handler("d"));
                        },
                        {"a", "b", "c"}, {"a", "b", "c", "d"}},
        DuringRaiseCase{"Clears",
                        [](Event<>& e, std::vector<Connection>&, Recorder&) { e.clear(); },
                        {"a"}, {}},
        DuringRaiseCase{"ClearsThenAdds",
                        [](Event<>& e, std::vector<Connection>&, Recorder& r) {
                            // "new" misses the running raise although the list was emptied first,
                            // and is the only handler left for the second.
                            e.clear();
                            e.add(r.handler("new"));
                        },
                        {"a"}, {"new"}},
        DuringRaiseCase{"RaisesAgainNested",
                        [](Event<>& e, std::vector<Connection>& cs, Recorder&) {
                            e.remove(cs[0]);  // so the nested raise does not recurse
                            // The nested raise runs "b" and "c" to the end while "a" is still
                            // executing, then the outer raise goes on with its own "b" and "c".
                            e.raise();
                        },
                        {"a", "b", "c", "b", "c"}, {"b", "c"}}),
    [](const testing::TestParamInfo<DuringRaiseCase>& info) { return std::string(info.param.name); });

TEST(Event, HandlerRemovingItselfKeepsItsCapturesAliveUntilItReturns) {
    Event<> e;
    auto payload = std::make_shared<std::string>("still here");
    std::string read;
    Connection self;
    // self is captured by reference because add returns its value only after the closure has been
    // built.
    self = e.add([&, payload] {
        e.remove(self);
        read = *payload;  // the closure would be freed here if remove destroyed it at once
    });
    // The closure's copy is now the only owner, so the string lives exactly as long as the closure
    // does.
    payload.reset();
    e.raise();
    EXPECT_EQ(read, "still here");
    EXPECT_EQ(e.size(), 0u);
}

TEST(Event, AHandlerMayDestroyTheEvent) {
    auto e = std::make_unique<Event<>>();
    Recorder r;
    e->add([&] {
        r.calls.push_back("a");
        // The event is gone while its raise is still on the stack, so raise must neither use the
        // event's members afterwards nor go on to "b".
        e.reset();
    });
    e->add(r.handler("b"));
    e->raise();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a"}));
}

TEST(Event, AThrowingHandlerEndsTheRaiseAndLeavesTheEventUsable) {
    Event<> e;
    Recorder r;
    Connection thrower;
    thrower = e.add([&] {
        // Removal comes before the throw, so the second raise reaches "b"; the final size of 1
        // shows that the exception did not undo it.
        e.remove(thrower);
        throw std::runtime_error("bad handler");
    });
    e.add(r.handler("b"));
    EXPECT_THROW(e.raise(), std::runtime_error);
    EXPECT_TRUE(r.calls.empty());
    e.raise();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"b"}));
    EXPECT_EQ(e.size(), 1u);
}

TEST(Event, MoveCarriesHandlersAndScopedConnections) {
    Event<int> a;
    int sum = 0;
    ScopedConnection sc = a.addScoped([&](int n) { sum += n; });
    // The connection was made through a but must now act on b, as the reset below shows by leaving
    // sum at 1.
    Event<int> b(std::move(a));
    a.raise(100);  // moved-from: empty
    b.raise(1);
    EXPECT_EQ(sum, 1);
    EXPECT_TRUE(sc.connected());
    sc.reset();
    b.raise(1);
    EXPECT_EQ(sum, 1);
    static_assert(!std::is_copy_constructible_v<Event<int>>);
    static_assert(!std::is_copy_assignable_v<Event<int>>);
}

TEST(ScopedConnection, RemovesOnDestructionAndReset) {
    Event<> e;
    Recorder r;
    {
        ScopedConnection sc = e.addScoped(r.handler("scoped"));
        e.add(r.handler("plain"));
        e.raise();
    }
    e.raise();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"scoped", "plain", "plain"}));

    ScopedConnection sc = e.addScoped(r.handler("again"));
    EXPECT_TRUE(sc.connected());
    sc.reset();
    EXPECT_FALSE(sc.connected());
    EXPECT_EQ(e.size(), 1u);
    sc.reset();  // twice is fine
}

TEST(ScopedConnection, MoveTransfersOwnershipAndAssignmentDropsTheOldHandler) {
    Event<> e;
    Recorder r;
    ScopedConnection a = e.addScoped(r.handler("a"));
    ScopedConnection b = std::move(a);
    EXPECT_FALSE(a.connected());
    a.reset();  // the moved-from one must not remove b's handler
    EXPECT_EQ(e.size(), 1u);

    // The new handler is added before the assignment drops the old one, so for a moment the event
    // holds both.
    b = e.addScoped(r.handler("c"));  // drops "a"
    e.raise();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"c"}));
}

TEST(ScopedConnection, ReleaseKeepsTheHandler) {
    Event<> e;
    Connection c;
    {
        ScopedConnection sc = e.addScoped([] {});
        // After release the scoped object owns nothing, so its destructor leaves the handler in
        // place and only c can remove it.
        c = sc.release();
    }
    EXPECT_EQ(e.size(), 1u);
    e.remove(c);
    EXPECT_EQ(e.size(), 0u);
}

TEST(ScopedConnection, OutlivingItsEventIsSafe) {
    std::optional<ScopedConnection> sc;
    {
        Event<> e;
        sc = e.addScoped([] {});
        EXPECT_TRUE(sc->connected());
    }
    EXPECT_FALSE(sc->connected());
    sc->reset();  // must not touch the freed event (the sanitizer build checks this)
    sc.reset();
}

TEST(ScopedConnection, SurvivesTheEventBeingMovedOverByAnother) {
    Event<> e;
    ScopedConnection sc = e.addScoped([] {});
    // Move assignment discards the handlers e held, and a connection to one of them has to report
    // that it is disconnected.
    e = Event<>();
    EXPECT_FALSE(sc.connected());
    sc.reset();
    EXPECT_EQ(e.size(), 0u);
}

TEST(ScopedConnection, AHandlerMayResetItsOwnScopedConnection) {
    Event<> e;
    int calls = 0;
    // Declared before the handler is added because the closure refers to it; the reset inside
    // removes the handler during its own call.
    ScopedConnection sc;
    sc = e.addScoped([&] {
        ++calls;
        sc.reset();
    });
    e.raise();
    e.raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
