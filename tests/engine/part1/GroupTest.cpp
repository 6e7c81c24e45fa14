/*
 * Exercises groups of plain objects and groups of sprites: how slots are filled, freed, reused and
 * sorted, and how a group's state reaches its members. Members carry an ID, and comparing the ID
 * list shows order and holes in one check. The plain group tests mostly need no game; those that
 * use cameras or sprites create a HeadlessGame first.
 */
#include "HeadlessGame.h"

#include "engine/core/FlxState.h"
#include "engine/scene/FlxSprite.h"
#include "engine/scene/FlxTypedGroup.h"
#include "engine/scene/FlxTypedSpriteGroup.h"

#include <gtest/gtest.h>

namespace {

rt::Ref<FlxBasic> basic(int id) {
    auto b = rt::make<FlxBasic>();
    b->ID = id;
    return b;
}

// An empty slot shows as -1, so holes appear in the expected lists.
std::vector<int> ids(const FlxTypedGroup& g) {
    std::vector<int> out;
    for (auto* m : g.members)
        out.push_back(m ? m->ID : -1);
    return out;
}

TEST(GroupTest, RemoveLeavesAHoleThatAddFillsFirst) {
    auto g = rt::make<FlxTypedGroup>();
    auto a = basic(1), b = basic(2), c = basic(3), d = basic(4);
    g->add(a.get());
    g->add(b.get());
    g->add(c.get());
    g->add(a.get());
    EXPECT_EQ(ids(*g), (std::vector<int>{1, 2, 3})) << "adding a member twice changes nothing";
    // A plain remove empties the slot and leaves the length at 3, so the other members keep their
    // positions. Passing true, as further down, closes the gap and shortens the list.
    g->remove(b.get());
    EXPECT_EQ(ids(*g), (std::vector<int>{1, -1, 3}));
    EXPECT_EQ(g->get_length(), 3);
    g->add(d.get());
    EXPECT_EQ(ids(*g), (std::vector<int>{1, 4, 3}));
    g->remove(a.get(), true);
    EXPECT_EQ(ids(*g), (std::vector<int>{4, 3}));
    EXPECT_EQ(g->get_length(), 2);
}

TEST(GroupTest, InsertReplaceAndMaxSize) {
    auto g = rt::make<FlxTypedGroup>(3);
    auto a = basic(1), b = basic(2), c = basic(3), d = basic(4), e = basic(5);
    g->add(a.get());
    g->add(b.get());
    g->insert(0, c.get());
    EXPECT_EQ(ids(*g), (std::vector<int>{3, 1, 2}));
    g->add(d.get());
    EXPECT_EQ(ids(*g), (std::vector<int>{3, 1, 2})) << "a full group takes no more";
    EXPECT_EQ(g->replace(a.get(), e.get()), e.get());
    EXPECT_EQ(ids(*g), (std::vector<int>{3, 5, 2}));
    // a was replaced above and is no longer a member, so there is no slot for d and the result is
    // null.
    EXPECT_EQ(g->replace(a.get(), d.get()), nullptr);
}

TEST(GroupTest, RecycleReusesDeadMembersBeforeMakingNew) {
    auto g = rt::make<FlxTypedGroup>();
    int made = 0;
    auto factory = rt::makeFunction("make", [&](const rt::Args&) {
        auto b = basic(100 + made++);
        return rt::Value(b);
    });
    auto* first = g->recycle(rt::Value(), rt::Value(factory), false, true);
    ASSERT_NE(first, nullptr);
    first->kill();
    // The dead member is handed back and the factory is not called. The final true revives it,
    // which is why exists holds again.
    EXPECT_EQ(g->recycle(rt::Value(), rt::Value(factory), false, true), first);
    EXPECT_TRUE(first->exists);
    // With first alive again there is nothing to reuse, so the factory runs a second time and made
    // ends at 2.
    EXPECT_NE(g->recycle(rt::Value(), rt::Value(factory), false, true), first);
    EXPECT_EQ(made, 2);
}

TEST(GroupTest, SortIsStable) {
    auto g = rt::make<FlxTypedGroup>();
    std::vector<rt::Ref<FlxObject>> keep;
    const double ys[] = {5, 1, 5, 1, 3};
    for (int i = 0; i < 5; ++i) {
        auto o = rt::make<FlxObject>(0, ys[i]);
        o->ID = i;
        keep.push_back(o);
        g->add(o.get());
    }
    auto byY = rt::makeFunction("byY", [](const rt::Args& a) {
        double l = a[1].as<FlxObject>()->y, r = a[2].as<FlxObject>()->y;
        // The first argument is the sort order passed to sort. With -1, a smaller y returns -1 and
        // goes first, so the result ascends; equal y returns 0, and members 1 and 3, then 0 and 2,
        // keep the order they were added in.
        return rt::Value(l < r ? a[0].asInt() : l > r ? -a[0].asInt() : 0);
    });
    g->sort(rt::Value(byY), -1);
    EXPECT_EQ(ids(*g), (std::vector<int>{1, 3, 4, 0, 2}));
}

TEST(GroupTest, IterationSurvivesRemovingTheCurrentMember) {
    auto g = rt::make<FlxTypedGroup>();
    for (int i = 0; i < 4; ++i) {
        auto member = basic(i);
        // The local reference ends with each turn of the loop, so the group's own hold keeps the
        // member alive.
        g->add(member.get());
    }
    std::vector<int> seen;
    g->forEach(rt::Value(rt::makeFunction("f",
                                          [&](const rt::Args& a) {
                                              auto* m = a[0].as<FlxBasic>();
                                              seen.push_back(m->ID);
                                              // Closing the gap moves member 2 into slot 1 while
                                              // the pass goes on to slot 2, where it finds member
                                              // 3.
                                              if (m->ID == 1) g->remove(m, true);
                                              return rt::Value();
                                          })),
               false);
    // The removed member's place is taken by the next one, which this pass then skips.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(ids(*g), (std::vector<int>{0, 2, 3}));
}

TEST(GroupTest, KillAndReviveReachTheMembers) {
    auto g = rt::make<FlxTypedGroup>();
    auto a = basic(1), b = basic(2);
    g->add(a.get());
    g->add(b.get());
    g->kill();
    EXPECT_FALSE(a->exists);
    EXPECT_FALSE(g->exists);
    EXPECT_EQ(g->countLiving(), 0);
    g->revive();
    EXPECT_TRUE(b->exists);
    EXPECT_EQ(g->countLiving(), 2);
    EXPECT_EQ(rt::make<FlxTypedGroup>()->countLiving(), -1) << "an empty group counts -1";
}

TEST(GroupTest, GroupCamerasStandInForMembersWithoutTheirOwn) {
    HeadlessGame game(new FlxState());
    auto hud = rt::make<FlxCamera>();
    FlxG::cameras->add(hud.get(), false);
    auto g = rt::make<FlxTypedGroup>();
    auto s = rt::make<FlxSprite>(10, 10);
    s->makeGraphic(4, 4);
    g->add(s.get());
    g->set_cameras({hud});
    // The sprite has no cameras of its own, so its single quad goes to the group's camera and none
    // to the main one.
    g->draw();
    EXPECT_EQ(hud->drawList().quadCount(), 1u);
    EXPECT_EQ(FlxG::camera->drawList().quadCount(), 0u);
}

struct SpriteGroupTest : ::testing::Test {
    HeadlessGame game{new FlxState()};
    rt::Ref<FlxSprite> sprite(double x, double y) {
        auto s = rt::make<FlxSprite>(x, y);
        s->makeGraphic(10, 10);
        return s;
    }
};

TEST_F(SpriteGroupTest, MembersAreRelativeToTheGroup) {
    auto g = rt::make<FlxSpriteGroup>(100, 50);
    auto a = sprite(5, 5), b = sprite(30, 0);
    g->add(a.get());
    g->add(b.get());
    EXPECT_DOUBLE_EQ(a->x, 105);
    EXPECT_DOUBLE_EQ(a->y, 55);
    // A direct write to x leaves the members where they are until syncMembers passes on the
    // difference: 105 + 100 = 205.
    g->x = 200;
    g->syncMembers();
    EXPECT_DOUBLE_EQ(a->x, 205);
    EXPECT_DOUBLE_EQ(b->x, 230);
    // The width spans from the leftmost edge to the rightmost: 230 + 10 - 205 = 35.
    EXPECT_DOUBLE_EQ(g->get_width(), 35);
    g->setField("y", rt::Value(0.0));
    EXPECT_DOUBLE_EQ(a->y, 5) << "a script write moves the members at once";
    // Removal takes the group's position off again: 205 - 200 = 5.
    g->remove(a.get());
    EXPECT_DOUBLE_EQ(a->x, 5) << "a removed member gets its own coordinates back";
}

TEST_F(SpriteGroupTest, AlphaAngleAndVisibilityPropagate) {
    auto g = rt::make<FlxSpriteGroup>();
    auto a = sprite(0, 0), b = sprite(0, 0);
    b->set_alpha(0.5);
    g->add(a.get());
    g->add(b.get());
    g->set_alpha(0.5);
    EXPECT_DOUBLE_EQ(a->get_alpha(), 0.5);
    EXPECT_DOUBLE_EQ(b->get_alpha(), 0.25) << "members keep their alpha relative to the group";
    g->angle = 30;
    g->update(1.0 / 60);
    // Each update passes on just the change since the last one, 30 and then 15. Adding the full
    // angle each time would give 75 instead of 45.
    g->angle += 15;
    g->update(1.0 / 60);
    EXPECT_DOUBLE_EQ(a->angle, 45);
    a->visible = false;
    g->update(1.0 / 60);
    EXPECT_FALSE(a->visible) << "unchanged group visibility leaves members alone";
    // Only a change of the group's own flag reaches the members, and syncMembers is enough to
    // deliver it without an update.
    g->visible = false;
    g->syncMembers();
    EXPECT_FALSE(b->visible);
}

} // namespace
