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
