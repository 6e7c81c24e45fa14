/*
 * Keeps an ordered list of members, which may have null slots, and passes update, draw, kill,
 * revive and destroy on to them. Removal leaves a null by default, and add fills the first one it
 * finds, so the other members keep their places. Most walks go through forEachMember, which works
 * on the live list and so has to allow for callbacks that change it. recycle uses the list as a
 * pool, handing out members whose exists flag is off before it creates new ones.
 */
#include "engine/scene/FlxTypedGroup.h"

#include "engine/core/FlxG.h"
#include "engine/core/SceneProxy.h"
#include "engine/fx/FlxRandom.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxCameraScope.h"

#include <algorithm>
#include <utility>

void FlxTypedGroup::update(double elapsed) {
    forEachMember([elapsed](FlxBasic& m) {
        if (m.exists && m.active) m.update(elapsed);
    });
}

void FlxTypedGroup::draw() {
    // Members without cameras of their own draw on the group's.
    FlxCameraScope scope(hasOwnCameras() ? &cameras_ : nullptr);
    forEachMember([](FlxBasic& m) {
        if (m.exists && m.visible) m.draw();
    });
}

void FlxTypedGroup::kill() {
    forEachMember([](FlxBasic& m) {
        if (m.exists) m.kill();
    });
    FlxBasic::kill();
}

// The group comes back first, then its members, chosen by their exists flag alone: one that had
// stopped existing before the group was killed returns too.
void FlxTypedGroup::revive() {
    FlxBasic::revive();
    forEachMember([](FlxBasic& m) {
        if (!m.exists) m.revive();
    });
}

void FlxTypedGroup::destroy() {
    // onRemove is not called here, unlike in clear, which calls it but destroys nothing.
    for (auto& m : members.takeAll())
        if (m) m->destroy();
    FlxBasic::destroy();
}

// Returns the object even when it was already a member or there was no room, so the result does
// not tell whether it was added. The first null slot is used before the list grows: adding C to
// [A, null, B] gives [A, C, B].
FlxBasic* FlxTypedGroup::add(FlxBasic* object) {
    if (!object || contains(object)) return object;
    int32_t slot = getFirstNull();
    if (slot >= 0) {
        members.set(size_t(slot), object);
    } else {
        // The limit is checked just when the list would grow; a maxSize of 0 means none.
        if (maxSize > 0 && get_length() >= maxSize) return object;
        members.push_back(object);
    }
    onAdd(*object);
    return object;
}

FlxBasic* FlxTypedGroup::insert(int32_t position, FlxBasic* object) {
    if (!object || contains(object)) return object;
    if (position < 0) position = 0;
    // Only a null at the position itself is filled. With [A, null, B], inserting C at 1 gives [A,
    // C, B], while at 0 it gives [C, A, null, B].
    if (size_t(position) < members.size() && !members[size_t(position)]) {
        members.set(size_t(position), object);
    } else {
        if (maxSize > 0 && get_length() >= maxSize) return object;
        members.insert(size_t(position), object);
    }
    onAdd(*object);
    return object;
}

FlxBasic* FlxTypedGroup::remove(FlxBasic* object, bool splice) {
    int32_t i = indexOf(object);
    if (i < 0) return object;
    // The list may hold the last reference, and onRemove still needs the object once its slot is
    // gone.
    rt::Ref<FlxBasic> keep(object);
    if (splice)
        members.erase(size_t(i));
    else
        members.set(size_t(i), nullptr);
    onRemove(*object);
    return object;
}

FlxBasic* FlxTypedGroup::replace(FlxBasic* oldObject, FlxBasic* newObject) {
    int32_t i = indexOf(oldObject);
    // Null tells the caller that nothing was replaced.
    if (i < 0 || !newObject) return nullptr;
    rt::Ref<FlxBasic> keep(oldObject);
    members.set(size_t(i), newObject);
    onRemove(*oldObject);
    onAdd(*newObject);
    return newObject;
}

// A factory takes precedence over objectClass when a new member has to be made. A new member is
// returned through add without a call to revive.
FlxBasic* FlxTypedGroup::recycle(rt::Value objectClass, rt::Value factory, bool force, bool revive) {
    auto create = [&]() -> rt::Ref<FlxBasic> {
        rt::Value made;
        if (!factory.isNull())
            made = rt::callValue(factory, {});
        else if (auto* cls = objectClass.asClass())
            made = rt::Value(cls->info.createInstance({}));
        return rt::Ref<FlxBasic>(made.as<FlxBasic>());
    };
    FlxBasic* found = nullptr;
    if (maxSize > 0 && get_length() >= maxSize) {
        // Full: reuse the oldest member, rotating through the slots.
        if (members.empty()) return nullptr;
        // The marker keeps counting up and the remainder picks the slot: with 3 slots, a marker of
        // 4 gives slot 1 and the next call slot 2.
        found = members[recycleMarker_++ % members.size()];
    } else {
        found = force ? nullptr : getFirstAvailable();
        if (!found) {
            auto made = create();
            if (!made) return nullptr;
            return add(made.get());
        }
    }
    if (found && revive) found->revive();
    return found;
}

void FlxTypedGroup::clear() {
    for (auto& m : members.takeAll())
        if (m) onRemove(*m);
}

void FlxTypedGroup::sort(rt::Value fn, int32_t order) {
    // Sorted as a copy: a comparison that changes the list must not break the sort.
    std::vector<rt::Value> sorted = members.array().items();
    // A result below 0 puts a before b; order is just passed on for the function to interpret. The
    // sort is stable, so equal members keep their drawing order.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const rt::Value& a, const rt::Value& b) {
        return rt::callValue(fn, {rt::Value(order), a, b}).asFloat() < 0;
    });
    members.array().items() = std::move(sorted);
}

int32_t FlxTypedGroup::indexOf(FlxBasic* object) const {
    return object ? members.indexOf(object) : -1;
}

FlxBasic* FlxTypedGroup::getFirstAlive() const {
    for (auto* m : members)
        if (m && m->exists && m->alive) return m;
    return nullptr;
}

FlxBasic* FlxTypedGroup::getFirstDead() const {
    for (auto* m : members)
        if (m && !m->alive) return m;
    return nullptr;
}

FlxBasic* FlxTypedGroup::getFirstExisting() const {
    for (auto* m : members)
        if (m && m->exists) return m;
    return nullptr;
}

// Goes by exists, not alive: a dead member that still exists is found by getFirstDead but not
// here.
FlxBasic* FlxTypedGroup::getFirstAvailable() const {
    for (auto* m : members)
        if (m && !m->exists) return m;
    return nullptr;
}

int32_t FlxTypedGroup::getFirstNull() const {
    for (size_t i = 0; i < members.size(); ++i)
        if (!members[i]) return int32_t(i);
    return -1;
}

int32_t FlxTypedGroup::countLiving() const {
    // -1 means there are no members at all, apart from null slots; 0 means there are some but none
    // is living.
    int32_t n = -1;
    for (auto* m : members)
        if (m) {
            if (n < 0) n = 0;
            if (m->exists && m->alive) ++n;
        }
    return n;
}

int32_t FlxTypedGroup::countDead() const {
    int32_t n = -1;
    for (auto* m : members)
        if (m) {
            if (n < 0) n = 0;
            if (!m->alive) ++n;
        }
    return n;
}

FlxBasic* FlxTypedGroup::getRandom(int32_t startIndex, int32_t count) const {
    if (members.empty()) return nullptr;
    if (startIndex < 0) startIndex = 0;
    if (count <= 0) count = int32_t(members.size());
    int32_t pick = FlxG::random ? FlxG::random->intRange(0, count - 1, rt::Value()) : 0;
    // startIndex shifts the pick: with 5 members, a start of 3 and a pick of 2 give index 5, which
    // is past the end and returns null.
    size_t i = size_t(startIndex) + size_t(pick);
    return i < members.size() ? members[i] : nullptr;
}

void FlxTypedGroup::forEachMember(const std::function<void(FlxBasic&)>& fn, bool recurse) {
    // By index over the live list: a member removed by the callback is held until its visit ends.
    for (size_t i = 0; i < members.size(); ++i) {
        rt::Ref<FlxBasic> m = members[i];
        if (!m) continue;
        // A nested group's members are visited before the group itself.
        if (recurse)
            if (auto* g = dynamic_cast<FlxTypedGroup*>(m.get())) g->forEachMember(fn, true);
        fn(*m);
    }
}

void FlxTypedGroup::visit(const rt::Value& fn, bool recurse, const std::function<bool(FlxBasic&)>& filter) {
    forEachMember(
        [&](FlxBasic& m) {
            // The filter runs right before each call, so changes made by earlier callbacks count.
            // When recursing, members of a nested group are tested on their own flags, even if the
            // group itself fails the filter.
            if (filter(m)) rt::callValue(fn, {rt::Value(&m)});
        },
        recurse);
}

void FlxTypedGroup::forEach(rt::Value fn, bool recurse) {
    visit(fn, recurse, [](FlxBasic&) { return true; });
}
void FlxTypedGroup::forEachAlive(rt::Value fn, bool recurse) {
    visit(fn, recurse, [](FlxBasic& m) { return m.exists && m.alive; });
}
void FlxTypedGroup::forEachDead(rt::Value fn, bool recurse) {
    visit(fn, recurse, [](FlxBasic& m) { return !m.alive; });
}
void FlxTypedGroup::forEachExists(rt::Value fn, bool recurse) {
    visit(fn, recurse, [](FlxBasic& m) { return m.exists; });
}

RT_REFLECT(FlxTypedGroup, "FlxTypedGroup", "flixel.group.FlxTypedGroup") {
    using T = FlxTypedGroup;
    b.parent<FlxBasic>()
        .ctor<int32_t>({0})
        .extensible<SceneProxy<FlxTypedGroup>, int32_t>({0})
        .property("members", &T::get_members)
        .property("length", &T::get_length)
        .field("maxSize", &T::maxSize)
        .method("add", &T::add)
        .method("insert", &T::insert)
        .method("remove", &T::remove, {false})
        .method("replace", &T::replace)
        .method("recycle", &T::recycle, {rt::Value(), rt::Value(), false, true})
        .method("clear", &T::clear)
        .method("sort", &T::sort, {-1})
        .method("indexOf", &T::indexOf)
        .method("contains", &T::contains)
        .method("getFirstAlive", &T::getFirstAlive)
        .method("getFirstDead", &T::getFirstDead)
        .method("getFirstExisting", &T::getFirstExisting)
        .method("getFirstAvailable", &T::getFirstAvailable)
        .method("getFirstNull", &T::getFirstNull)
        .method("countLiving", &T::countLiving)
        .method("countDead", &T::countDead)
        .method("getRandom", &T::getRandom, {0, 0})
        .method("forEach", &T::forEach, {false})
        .method("forEachAlive", &T::forEachAlive, {false})
        .method("forEachDead", &T::forEachDead, {false})
        .method("forEachExists", &T::forEachExists, {false});
}

RT_REFLECT(FlxGroup, "FlxGroup", "flixel.group.FlxGroup") {
    // The script methods come from the FlxTypedGroup parent; just the constructor and the proxy
    // for script subclasses are registered here.
    b.parent<FlxTypedGroup>().ctor<int32_t>({0}).extensible<SceneProxy<FlxGroup>, int32_t>({0});
}
