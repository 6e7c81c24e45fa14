#include "runtime/Array.h"
#include "runtime/Record.h"

#include <gtest/gtest.h>

namespace {
struct Tracked : rt::Object {
    static inline int alive = 0;
    Tracked() { ++alive; }
    ~Tracked() override { --alive; }
    rt::Weak<Tracked> parent;
};
} // namespace

TEST(Lifetime, LastReferenceFreesTheObject) {
    {
        rt::Ref<Tracked> a = rt::make<Tracked>();
        rt::Value v(a);
        auto list = rt::Array::of({v, v});
        EXPECT_EQ(Tracked::alive, 1);
        a = nullptr;
        v = rt::Value();
        EXPECT_EQ(Tracked::alive, 1);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(Lifetime, DestroyedObjectStaysReadableWhileReferenced) {
    auto rec = rt::make<rt::Record>();
    rec->set("x", 1);
    rt::Value held(rec);
    rec->destroy();
    rec = nullptr;
    EXPECT_TRUE(held.asObject()->isDestroyed());
    EXPECT_EQ(held.get("x").asInt(), 1);
}

TEST(Lifetime, WeakReferenceReadsNullAfterTheTargetGoes) {
    auto child = rt::make<Tracked>();
    {
        auto parent = rt::make<Tracked>();
        child->parent.reset(parent.get());
        rt::Weak<Tracked> copy = child->parent;
        EXPECT_EQ(copy.get(), parent.get());
    }
    EXPECT_EQ(child->parent.get(), nullptr);
    EXPECT_EQ(Tracked::alive, 1);
}

TEST(Lifetime, DeepChainsFreeWithoutRecursing) {
    // A million nested lists or records would overflow the stack if each freed the next inside
    // its own destructor; the tracked object at the bottom shows the whole chain went.
    for (bool records : {false, true}) {
        rt::Value chain(rt::make<Tracked>());
        for (int i = 0; i < 1000000; ++i)
            chain =
                records ? rt::Value(rt::Record::of({{"next", chain}})) : rt::Value(rt::Array::of({chain}));
        EXPECT_EQ(Tracked::alive, 1);
        chain = rt::Value();
        EXPECT_EQ(Tracked::alive, 0) << (records ? "records" : "lists");
    }
}

TEST(Lifetime, ObjectsFreedDuringAFreeAreAllFreed) {
    // A wide tree: every object queued while its parent is freed goes too, in one outer release.
    auto root = rt::make<rt::Array>();
    for (int i = 0; i < 100; ++i) {
        auto branch = rt::make<rt::Array>();
        for (int j = 0; j < 100; ++j)
            branch->push(rt::Value(rt::make<Tracked>()));
        root->push(rt::Value(branch));
    }
    EXPECT_EQ(Tracked::alive, 10000);
    root = nullptr;
    EXPECT_EQ(Tracked::alive, 0);
}
