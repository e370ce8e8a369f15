// The event bus: listeners run in subscription order over the live list.
#include "services/EventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records which listeners the event bus runs, and in what order, in a journal of names. Listeners
// come in two forms: named functions made by the fixture, and a method bound to a Display object.
// Tests subscribe, invoke a key and compare the journal, and some listeners change the list while
// it is being run. The bus is a single shared object, so its lists are cleared around each test.
class Display {
public:
    explicit Display(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void Refresh(const std::any&) { journal.push_back(name); }
    std::vector<std::string>& journal;
    std::string name;
};

class EventManagerTest : public ::testing::Test {
public:
    void SetUp() override { bus.EventDic.clear(); }
    // Listeners made by Named hold a pointer to this fixture, which is destroyed after the test,
    // so none may stay on the bus.
    void TearDown() override { bus.EventDic.clear(); }

    EventManager::Listener Named(const std::string& name, std::function<void()> extra = {}) {
        // Owner and name identify the listener, not the function. That is why Named("a") without
        // an extra action can remove one that was added with it.
        return EventManager::Listener(this, name, [this, name, extra](const std::any&) {
            journal.push_back(name);
            if (extra) extra();
        });
    }

    EventManager& bus = EventManager::Single();
    std::vector<std::string> journal;
};

TEST_F(EventManagerTest, ListenersRunInSubscriptionOrderWithTheArgument) {
    int seen = 0;
    bus.AddListener("k", Named("a"));
    // The cast throws if the argument is not an int, so sender and listener must agree on the
    // exact type.
    bus.AddListener("k", EventManager::Listener(this, "arg", [&](const std::any& a) { seen = std::any_cast<int>(a); }));
    bus.AddListener("k", Named("b"));
    bus.InvokeEvent("k", 7);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(seen, 7);
}

TEST_F(EventManagerTest, UnknownKeysDoNothingAndCreateNoList) {
    bus.InvokeEvent("nobody");
    bus.RemoveListener("nobody", Named("a"));
    bus.RemoveKey("nobody");
    // Looking up a key must not insert it, as the map's index operator would.
    EXPECT_TRUE(bus.EventDic.empty());
}

TEST_F(EventManagerTest, ChangesDuringDispatchActOnTheLiveList) {
    struct Case {
        const char* name;
        std::function<void(EventManagerTest&)> subscribe;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"added during dispatch runs in it",
         [](EventManagerTest& t) {
             // The late listener carries no extra action, so it adds nothing more and the dispatch
             // comes to an end.
             t.bus.AddListener("k", t.Named("a", [&t] { t.bus.AddListener("k", t.Named("late")); }));
             t.bus.AddListener("k", t.Named("b"));
         },
         {"a", "b", "late"}},
        {"removing itself skips the next one",
         [](EventManagerTest& t) {
             // Dispatch goes by position. Once a at position 0 is gone, b moves into its place,
             // and position 1 is now c, so b is passed over.
             t.bus.AddListener("k", t.Named("a", [&t] { t.bus.RemoveListener("k", t.Named("a")); }));
             t.bus.AddListener("k", t.Named("b"));
             t.bus.AddListener("k", t.Named("c"));
         },
         {"a", "c"}},
        {"removing a later one means it does not run",
         [](EventManagerTest& t) {
             // The list shrinks to a and b before the dispatch gets to c.
             t.bus.AddListener("k", t.Named("a", [&t] { t.bus.RemoveListener("k", t.Named("c")); }));
             t.bus.AddListener("k", t.Named("b"));
             t.bus.AddListener("k", t.Named("c"));
         },
         {"a", "b"}},
        {"dropping the key stops the dispatch",
         [](EventManagerTest& t) {
             // The list itself disappears while its first listener is running, so the dispatch
             // must not go on using it.
             t.bus.AddListener("k", t.Named("a", [&t] { t.bus.RemoveKey("k"); }));
             t.bus.AddListener("k", t.Named("b"));
         },
         {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bus.EventDic.clear();
        journal.clear();
        // Every case subscribes on this same fixture, hence the clearing of both the lists and the
        // journal above.
        c.subscribe(*this);
        bus.InvokeEvent("k");
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(EventManagerTest, AListenerAddedTwiceRunsTwiceAndOneRemoveTakesOne) {
    Display display(journal, "d");
    bus.AddListener("k", EventManager::Listener(&display, &Display::Refresh));
    // The bus does not filter duplicates, so each subscription needs a removal of its own.
    bus.AddListener("k", EventManager::Listener(&display, &Display::Refresh));
    bus.InvokeEvent("k");
    EXPECT_EQ(journal.size(), 2u);

    // A listener made anew for the same object and method is the same listener.
    bus.RemoveListener("k", EventManager::Listener(&display, &Display::Refresh));
    journal.clear();
    bus.InvokeEvent("k");
    EXPECT_EQ(journal.size(), 1u);

    Display other(journal, "o");
    // Same method but another object, so nothing matches and the remaining listener of display
    // stays.
    bus.RemoveListener("k", EventManager::Listener(&other, &Display::Refresh));
    EXPECT_EQ(bus.EventDic["k"].size(), 1u);
}

}  // namespace
