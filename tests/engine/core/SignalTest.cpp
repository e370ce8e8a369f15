// A signal raised while its listeners change: who runs this time, and who the next time.
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using engine::Signal;

TEST(Signal, ListenersChangedWhileItIsRaised) {
    struct Case {
        const char* name;
        // Which of the three listeners a, b, c the first one (a) changes when it runs.
        std::function<void(Signal<>& s, int b, int c)> change;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"removing itself", [](Signal<>& s, int, int) { s.Remove(1); }, "abc", "bc"},
        {"removing a later one", [](Signal<>& s, int, int c) { s.Remove(c); }, "ab", "ab"},
        {"removing all", [](Signal<>& s, int, int) { s.Clear(); }, "a", ""},
    };
    for (const auto& c : cases) {
        Signal<> signal;
        std::string ran;
        int b = 0, cId = 0;
        bool changed = false;
        signal.Add([&] {
            ran += 'a';
            if (!changed) c.change(signal, b, cId);
            changed = true;
        });
        b = signal.Add([&] { ran += 'b'; });
        cId = signal.Add([&] { ran += 'c'; });
        signal();
        EXPECT_EQ(ran, c.first) << c.name;
        ran.clear();
        signal();
        EXPECT_EQ(ran, c.second) << c.name;
    }
}

TEST(Signal, AListenerAddedWhileItIsRaisedRunsFromTheNextTime) {
    Signal<int> signal;
    std::string ran;
    signal.Add([&](int n) {
        ran += std::to_string(n);
        if (n == 1) signal.Add([&](int m) { ran += "+" + std::to_string(m); });
    });
    signal(1);
    EXPECT_EQ(ran, "1");
    signal(2);
    EXPECT_EQ(ran, "12+2");
}

TEST(Signal, AConnectionTakesItsListenerWithIt) {
    Signal<> signal;
    int ran = 0;
    {
        engine::Connection scoped = signal.Connect([&] { ++ran; });
        signal();
        engine::Connection moved = std::move(scoped);
        scoped.Disconnect();  // a moved-from connection holds nothing
        signal();
    }
    signal();
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(signal.Empty());

    engine::Connection early = signal.Connect([&] { ++ran; });
    early.Disconnect();
    signal();
    EXPECT_EQ(ran, 2);
}

TEST(Signal, AConnectionThatOutlivesItsSignalDoesNothing) {
    engine::Connection left;
    {
        Signal<int> signal;
        left = signal.Connect([](int) {});
    }
    left.Disconnect();  // the sanitizers would catch a removal from the freed signal
}
