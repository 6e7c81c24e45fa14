// Cycles among the runtime's own heap kinds: unreachable ones are freed, anything C++ holds is kept
// with everything it reaches.
#include "runtime/CycleCollector.h"
#include "runtime/Array.h"
#include "runtime/IntMap.h"
#include "runtime/ObjectMap.h"
#include "runtime/Record.h"
#include "runtime/StringMap.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

using rt::Value;

// Not collectable: shows whether what holds it was freed.
struct Payload : rt::Object {
    // Counts live instances across the whole program, so a test can see a payload go without
    // holding a reference to it.
    static inline int alive = 0;
    Payload() { ++alive; }
    ~Payload() override { --alive; }
};

// Each shape returns one object of a cycle that also holds a payload.
struct Shape {
    const char* name;
    std::function<Value()> make;
};

// Each factory's local reference goes away on return. Once the caller drops the returned Value
// too, only references inside the cycle remain.
const Shape kShapes[] = {
    {"array holding itself",
     [] {
         auto a = rt::Array::of({Value(rt::make<Payload>())});
         a->push(Value(a));
         return Value(a);
     }},
    {"record and array",
     [] {
         auto r = rt::make<rt::Record>();
         // The record holds the array and the array holds the record, so the cycle spans two
         // objects.
         r->set("list", Value(rt::Array::of({Value(r), Value(rt::make<Payload>())})));
         return Value(r);
     }},
    {"string map through a record",
     [] {
         auto m = rt::make<rt::StringMap>();
         m->set("back", Value(rt::Record::of({{"map", Value(m)}, {"p", Value(rt::make<Payload>())}})));
         return Value(m);
     }},
    {"int map holding itself",
     [] {
         auto m = rt::make<rt::IntMap>();
         m->set(1, Value(m));
         m->set(2, Value(rt::make<Payload>()));
         return Value(m);
     }},
    {"object map keyed by itself",
     [] {
         auto m = rt::make<rt::ObjectMap>();
         // The map is its own key, so the cycle runs through a key and not through a stored value.
         m->set(Value(m), Value(rt::make<Payload>()));
         return Value(m);
     }},
};

struct CycleCollectorTest : ::testing::Test {
    void SetUp() override {
        // Collecting first clears garbage from earlier tests, so the baseline counts only what
        // outlives a collection. Later checks compare with it and not with zero.
        rt::CycleCollector::collect();
        baseline = rt::CycleCollector::tracked();
        Payload::alive = 0;
    }
    size_t baseline = 0;
};

TEST_F(CycleCollectorTest, UnreachableCyclesAreFreed) {
    for (const Shape& s : kShapes) {
        // Each result is dropped at once, leaving three separate cycles with one payload each.
        for (int i = 0; i < 3; ++i)
            s.make();
        EXPECT_EQ(Payload::alive, 3) << s.name << ": reference counting alone cannot free a cycle";
        EXPECT_GT(rt::CycleCollector::collect(), 0u) << s.name;
        EXPECT_EQ(Payload::alive, 0) << s.name;
        EXPECT_EQ(rt::CycleCollector::tracked(), baseline) << s.name;
    }
}

TEST_F(CycleCollectorTest, CyclesHeldFromCppSurviveWithWhatTheyReach) {
    for (const Shape& s : kShapes) {
        Value held = s.make();
        // Reached only through a collectable object that C++ holds.
        auto root = rt::Array::of({s.make()});
        // An unreachable cycle pointing into a kept one goes on its own.
        auto junk = rt::Record::of({{"kept", held}, {"p", Value(rt::make<Payload>())}});
        junk->set("self", Value(junk));
        // After this, only its own "self" field refers to the junk record.
        junk = nullptr;

        // Three payloads exist before this call: one in held, one under root and one in junk. The
        // junk payload is freed with its record, leaving two, but it does not add to the returned
        // count.
        EXPECT_EQ(rt::CycleCollector::collect(), 1u) << s.name << ": only the junk record";
        EXPECT_EQ(Payload::alive, 2) << s.name;
        // Dropping both handles turns the kept cycles into garbage, which the next collection must
        // free.
        held = Value();
        root = nullptr;
        rt::CycleCollector::collect();
        EXPECT_EQ(Payload::alive, 0) << s.name;
        EXPECT_EQ(rt::CycleCollector::tracked(), baseline) << s.name;
    }
}

TEST_F(CycleCollectorTest, ContentsOfAKeptCycleAreUntouched) {
    auto r = rt::make<rt::Record>();
    r->set("self", Value(r));
    r->set("n", Value(7));
    rt::CycleCollector::collect();
    EXPECT_EQ(r->get("self").asObject(), r.get());
    EXPECT_EQ(r->get("n").asInt(), 7);
    // Removing the self reference lets the record go by reference counting when the test ends.
    r->remove("self");
}

TEST_F(CycleCollectorTest, AnObjectNoReferenceOwnsYetIsKept) {
    // A raw pointer is the only handle here, so the collector finds an object that no Ref accounts
    // for and must not free it. The Ref made below then takes it over and releases it at the end.
    auto* building = new rt::Array();
    building->push(Value(rt::make<Payload>()));
    EXPECT_EQ(rt::CycleCollector::collect(), 0u);
    EXPECT_EQ(Payload::alive, 1);
    rt::Ref<rt::Array> owned(building);
    EXPECT_EQ(owned->size(), 1u);
}

TEST_F(CycleCollectorTest, AWorkersOwnTemporariesStayOffTheList) {
    size_t seenByWorker = 0;
    // Three containers are alive in the worker when it reads the count, yet the count must equal
    // the baseline. Joining before the checks makes the plain variable fine to read.
    std::thread([&] {
        auto a = rt::Array::of({Value(rt::make<rt::Record>())});
        a->push(Value(rt::make<rt::StringMap>()));
        seenByWorker = rt::CycleCollector::tracked();
    }).join();
    EXPECT_EQ(seenByWorker, baseline);
    EXPECT_EQ(rt::CycleCollector::tracked(), baseline);
}

} // namespace
