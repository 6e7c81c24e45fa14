#pragma once

#include "engine/core/FlxBasic.h"

#include <functional>

// An ordered list of members with empty slots: remove() leaves a hole that the next add() fills.
class FlxTypedGroup : public FlxBasic {
    RT_CLASS(FlxTypedGroup)
  public:
    explicit FlxTypedGroup(int32_t maxSize = 0) : maxSize(maxSize) {}

    // Scripts see this very list: a push or sort from a script reaches the group.
    rt::ListWithHoles<FlxBasic> members;
    int32_t maxSize;

    const rt::ListWithHoles<FlxBasic>& get_members() const { return members; }
    int32_t get_length() const { return int32_t(members.size()); }

    void update(double elapsed) override;
    void draw() override;
    void kill() override;
    void revive() override;
    void destroy() override;

    virtual FlxBasic* add(FlxBasic* object);
    virtual FlxBasic* insert(int32_t position, FlxBasic* object);
    virtual FlxBasic* remove(FlxBasic* object, bool splice = false);
    FlxBasic* replace(FlxBasic* oldObject, FlxBasic* newObject);
    // A dead member when there is one, else a new object from the factory (a class or a
    // function) while the group has room, else the oldest member when full.
    FlxBasic* recycle(rt::Value objectClass, rt::Value factory, bool force, bool revive);
    void clear();
    // A stable sort by fn(order, a, b) < 0.
    void sort(rt::Value fn, int32_t order);
    int32_t indexOf(FlxBasic* object) const;
    bool contains(FlxBasic* object) const { return indexOf(object) >= 0; }

    FlxBasic* getFirstAlive() const;
    FlxBasic* getFirstDead() const;
    FlxBasic* getFirstExisting() const;
    FlxBasic* getFirstAvailable() const;
    int32_t getFirstNull() const;
    int32_t countLiving() const;
    int32_t countDead() const;
    FlxBasic* getRandom(int32_t startIndex, int32_t length) const;

    // Visits members in order; a callback may remove members on the way.
    void forEachMember(const std::function<void(FlxBasic&)>& fn, bool recurse = false);
    void forEach(rt::Value fn, bool recurse);
    void forEachAlive(rt::Value fn, bool recurse);
    void forEachDead(rt::Value fn, bool recurse);
    void forEachExists(rt::Value fn, bool recurse);

    // Typed access for C++ callers; null when the slot is empty or of another class.
    template <class T> T* memberAt(size_t i) const {
        return i < members.size() ? dynamic_cast<T*>(members[i]) : nullptr;
    }
    template <class T, class F> void each(F&& fn) {
        forEachMember([&](FlxBasic& m) {
            if (auto* t = dynamic_cast<T*>(&m)) fn(*t);
        });
    }

  protected:
    // Hooks for groups that adjust members on the way in and out (sprite groups).
    virtual void onAdd(FlxBasic&) {}
    virtual void onRemove(FlxBasic&) {}

  private:
    size_t recycleMarker_ = 0;
    void visit(const rt::Value& fn, bool recurse, const std::function<bool(FlxBasic&)>& filter);
};

// The untyped name scripts use for the same group.
class FlxGroup : public FlxTypedGroup {
    RT_CLASS(FlxGroup)
  public:
    using FlxTypedGroup::FlxTypedGroup;
};
