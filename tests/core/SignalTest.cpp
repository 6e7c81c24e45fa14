/*
 * Checks how a signal calls its connected functions, above all when a callback changes the
 * connections while the signal is triggering. The trigger walks the live list by position, so
 * additions and removals made on the way affect the calls still to come. Harness supplies a signal
 * and callbacks that write to a common log, whose order is then compared. The last test reaches
 * the classes by name, as scripts do.
 */
#include "source/core/Signal.h"
#include "runtime/Registry.h"
#include "source/core/Noise.h"
#include "source/core/Signal2.h"

#include <gtest/gtest.h>

namespace {

// Callbacks that log their name and value, and may act on the signal while it triggers.
struct Harness {
    rt::Ref<Signal> signal = rt::make<Signal>();
    std::vector<std::string> log;
    rt::Value fn(const std::string& name, std::function<void()> act = {}) {
        // The function keeps a pointer to this harness, so the harness must stay where it is and
        // outlive the calls. It logs before it acts, so the entry is there whatever the action
        // does to the signal. It reads the first argument, so a trigger has to pass at least one.
        return rt::Value(rt::makeFunction(name, [this, name, act](const rt::Args& a) {
            log.push_back(name + "=" + a[0].toString());
            if (act) act();
            return rt::Value();
        }));
    }
};

TEST(Signal, ChangesDuringTriggerFollowTheLiveList) {
    struct Case {
        const char* what;
        std::function<void(Harness&)> setup;
        std::vector<std::string> first, second;
    };
    const Case cases[] = {
        {"same callback twice",
         [](Harness& h) {
             auto a = h.fn("a");
             h.signal->connect(a);
             h.signal->connect(a);
         },
         {"a=7", "a=7"},
         {"a=7", "a=7"}},
        {"connect during trigger runs in the same trigger",
         [](Harness& h) {
             auto late = h.fn("late");
             h.signal->connect(h.fn("a", [&h, late] {
                 // The size check lets "late" be added once: the list grows from 2 to 3 in the
                 // first trigger and stays at 3 in the second.
                 if (h.signal->callbacks->size() < 3) h.signal->connect(late);
             }));
             h.signal->connect(h.fn("b"));
         },
         {"a=7", "b=7", "late=7"},
         {"a=7", "b=7", "late=7"}},
        {"removing the current entry skips the next one",
         [](Harness& h) {
             // With "a" removed at position 0, "b" slides into its place while the trigger moves
             // on to position 1, which is now "c". The second trigger starts from the list "b",
             // "c" and calls both.
             h.signal->connect(h.fn("a", [&h] { h.signal->disconnect(h.signal->callbacks->at(0)); }));
             h.signal->connect(h.fn("b"));
             h.signal->connect(h.fn("c"));
         },
         {"a=7", "c=7"},
         {"b=7", "c=7"}},
        {"removing a later entry means it is not called",
         [](Harness& h) {
             auto c = h.fn("c");
             h.signal->connect(h.fn("a", [&h, c] { h.signal->disconnect(c); }));
             h.signal->connect(h.fn("b"));
             h.signal->connect(c);
         },
         {"a=7", "b=7"},
         {"a=7", "b=7"}},
        {"reset during trigger finishes the old list",
         [](Harness& h) {
             // A running trigger still reaches "b", so reset has to install a new list; emptying
             // the old one in place would cut the trigger short.
             h.signal->connect(h.fn("a", [&h] { h.signal->reset(); }));
             h.signal->connect(h.fn("b"));
         },
         {"a=7", "b=7"},
         {}},
    };
    for (auto& c : cases) {
        Harness h;
        c.setup(h);
        h.signal->trigger(7);
        EXPECT_EQ(h.log, c.first) << c.what;
        // Only the log is cleared. The connections stay as the first trigger left them, which is
        // what the second one shows.
        h.log.clear();
        h.signal->trigger(7);
        EXPECT_EQ(h.log, c.second) << c.what;
    }
}

TEST(Signal, DisconnectRemovesOneConnectionAndIgnoresStrangers) {
    Harness h;
    auto a = h.fn("a");
    h.signal->trigger(1); // empty: nothing happens
    h.signal->connect(a);
    h.signal->connect(a);
    // A function that was never connected is ignored. Of the two connections of "a" one is then
    // removed, so the trigger logs it once.
    h.signal->disconnect(h.fn("stranger"));
    h.signal->disconnect(a);
    h.signal->trigger(2);
    EXPECT_EQ(h.log, (std::vector<std::string>{"a=2"}));
}

TEST(Signal, NonFunctionEntryStopsTheTrigger) {
    Harness h;
    h.signal->connect(h.fn("a"));
    // Connecting a null is accepted, and the error comes only when the trigger reaches it: "a" has
    // already run by then and "c" is not called.
    h.signal->connect(rt::Value());
    h.signal->connect(h.fn("c"));
    EXPECT_THROW(h.signal->trigger(3), rt::Error);
    EXPECT_EQ(h.log, (std::vector<std::string>{"a=3"}));
}

TEST(Signal, ScriptsCreateAndUseEveryClassByName) {
    // Creates the object through the registry and calls its methods by string, so a missing
    // registration shows up here.
    auto signal2 = rt::Registry::findClass("Signal2")->createInstance({});
    std::string seen;
    signal2->callMethod("connect", {rt::Value(rt::makeFunction("f", [&](const rt::Args& a) {
                            seen = a[0].toString() + "," + a[1].toString();
                            return rt::Value();
                        }))});
    signal2->callMethod("trigger", {"left", 2});
    EXPECT_EQ(seen, "left,2");
    EXPECT_EQ(signal2->getField("callbacks").asArray()->size(), 1u);
    auto signal = rt::Registry::findClass("Signal")->createInstance({});
    signal->callMethod("reset", {});
    EXPECT_EQ(signal->getField("callbacks").asArray()->size(), 0u);
    EXPECT_NE(rt::Registry::findClass("Mask")->createInstance({}), nullptr);
    const rt::EnumInfo* noise = rt::Registry::findEnum("Noise");
    // The lookup must return the very same description object, not an equal copy.
    ASSERT_EQ(noise, &Noise::info());
    EXPECT_TRUE(rt::Registry::enumType(*noise).get("Noise").equals(rt::Value(Noise::value())));
}

} // namespace
