#pragma once

#include "engine/scene/FlxSprite.h"
#include "engine/scene/FlxTypedGroup.h"

// Sprites positioned relative to the group. Changes of the group's position, angle, alpha,
// visibility, scale, colour, flips and scroll factor are passed on to every member.
class FlxTypedSpriteGroup : public FlxSprite {
    RT_CLASS(FlxTypedSpriteGroup)
  public:
    explicit FlxTypedSpriteGroup(double x = 0, double y = 0, int32_t maxSize = 0);

    rt::Ref<FlxTypedGroup> group;

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;
    void kill() override;
    void revive() override;
    bool isOnScreen(FlxCamera* camera = nullptr) override;
    rt::ListOf<FlxCamera> set_cameras(rt::ListOf<FlxCamera> list) override;

    // A member added at (mx, my) shows at (x + mx, y + my).
    FlxBasic* add(FlxBasic* sprite);
    FlxBasic* insert(int32_t position, FlxBasic* sprite);
    FlxBasic* remove(FlxBasic* sprite, bool splice = false);
    FlxBasic* replace(FlxBasic* oldSprite, FlxBasic* newSprite);
    FlxBasic* recycle(rt::Value objectClass, rt::Value factory, bool force, bool revive);
    void clear();
    void forEach(rt::Value fn, bool recurse) { group->forEach(fn, recurse); }
    void forEachAlive(rt::Value fn, bool recurse) { group->forEachAlive(fn, recurse); }
    void forEachDead(rt::Value fn, bool recurse) { group->forEachDead(fn, recurse); }
    void forEachExists(rt::Value fn, bool recurse) { group->forEachExists(fn, recurse); }
    void sort(rt::Value fn, int32_t order) { group->sort(fn, order); }
    int32_t indexOf(FlxBasic* sprite) const { return group->indexOf(sprite); }

    const rt::ListWithHoles<FlxBasic>& get_members() const { return group->members; }
    int32_t get_length() const { return group->get_length(); }
    int32_t get_maxSize() const { return group->maxSize; }
    int32_t set_maxSize(int32_t n) { return group->maxSize = n; }
    double set_alpha(double alpha) override;
    int32_t set_color(int32_t color) override;
    // Bounds of the members.
    double get_width();
    double get_height();
    // Position and other changes made to the fields directly reach the members here.
    void syncMembers();
    void setPosition(double nx, double ny) override;
    // Script access goes through these, so members follow at once.
    double get_x() const { return x; }
    double set_x(double v) { return x = v, syncMembers(), v; }
    double get_y() const { return y; }
    double set_y(double v) { return y = v, syncMembers(), v; }
    double get_angle() const { return angle; }
    double set_angle(double v) { return angle = v, syncMembers(), v; }
    bool get_visible() const { return visible; }
    bool set_visible(bool v) { return visible = v, syncMembers(), v; }

  private:
    void adopt(FlxSprite& sprite);
    struct Seen {
        double x, y, angle;
        bool visible, flipX, flipY, antialiasing;
        double scaleX, scaleY, sfX, sfY;
    } seen_{};
};

// The name scripts use for a group of plain sprites.
class FlxSpriteGroup : public FlxTypedSpriteGroup {
    RT_CLASS(FlxSpriteGroup)
  public:
    using FlxTypedSpriteGroup::FlxTypedSpriteGroup;
};
