/*
 * Keeps sprites in an inner group and passes the outer sprite's changes on to them. Members hold
 * world positions, so the outer x and y are added to a sprite when it joins and taken off when it
 * is removed. The outer fields can be written directly; syncMembers compares them with the copy in
 * seen_ and hands the difference to the members. Code that relies on member positions therefore
 * syncs first: adding, removing, measuring, updating and drawing all do so.
 */
#include "engine/scene/FlxTypedSpriteGroup.h"

#include "engine/core/SceneProxy.h"
#include "engine/scene/FlxCamera.h"

#include <algorithm>
#include <limits>

FlxTypedSpriteGroup::FlxTypedSpriteGroup(double x, double y, int32_t maxSize) : FlxSprite(x, y) {
    group = rt::make<FlxTypedGroup>(maxSize);
    // Starts from the constructor's own position, so the first sync does not take it for a move.
    // The other values have to match the sprite's defaults, or that sync would push them onto the
    // members.
    seen_ = Seen{x, y, 0, true, false, false, false, 1, 1, 1, 1};
}

// Turns a sprite's own coordinates into world ones: in a group at (100, 50), a sprite at (10, 5)
// moves to (110, 55). Alpha is multiplied, 0.8 in a group at 0.5 giving 0.4, while the scroll
// factor is overwritten. Run it once per sprite, since a second run would shift it again.
void FlxTypedSpriteGroup::adopt(FlxSprite& s) {
    s.x += x;
    s.y += y;
    s.set_alpha(s.get_alpha() * get_alpha());
    s.scrollFactor->copyFrom(scrollFactor.get());
    if (hasOwnCameras()) s.set_cameras(getCameras());
}

FlxBasic* FlxTypedSpriteGroup::add(FlxBasic* sprite) {
    // Pending moves go out before the newcomer joins. Otherwise it would get the new offset from
    // adopt and the same move again at the next sync.
    syncMembers();
    // A sprite already in the list carries the offset, so adding it again must not reach adopt.
    if (!sprite || group->contains(sprite)) return sprite;
    group->add(sprite);
    // The sprite is shifted only if the group really took it.
    if (group->contains(sprite))
        if (auto* s = dynamic_cast<FlxSprite*>(sprite)) adopt(*s);
    return sprite;
}

FlxBasic* FlxTypedSpriteGroup::insert(int32_t position, FlxBasic* sprite) {
    syncMembers();
    if (!sprite || group->contains(sprite)) return sprite;
    group->insert(position, sprite);
    if (group->contains(sprite))
        if (auto* s = dynamic_cast<FlxSprite*>(sprite)) adopt(*s);
    return sprite;
}

FlxBasic* FlxTypedSpriteGroup::remove(FlxBasic* sprite, bool splice) {
    syncMembers();
    if (!group->contains(sprite)) return sprite;
    // Back to coordinates of its own.
    if (auto* s = dynamic_cast<FlxSprite*>(sprite)) {
        // After the sync the member carries exactly the group's current offset, so 110 in a group
        // at 100 goes back to 10.
        s->x -= x;
        s->y -= y;
    }
    return group->remove(sprite, splice);
}

FlxBasic* FlxTypedSpriteGroup::replace(FlxBasic* oldSprite, FlxBasic* newSprite) {
    syncMembers();
    auto* r = group->replace(oldSprite, newSprite);
    if (r)
        if (auto* s = dynamic_cast<FlxSprite*>(newSprite)) adopt(*s);
    return r;
}

FlxBasic* FlxTypedSpriteGroup::recycle(rt::Value objectClass, rt::Value factory, bool force, bool revive) {
    syncMembers();
    int32_t before = group->get_length();
    auto* r = group->recycle(objectClass, factory, force, revive);
    // A longer list means a newly made member. One that was reused already has the offset and
    // would be shifted twice.
    if (r && group->get_length() > before)
        if (auto* s = dynamic_cast<FlxSprite*>(r)) adopt(*s);
    return r;
}

void FlxTypedSpriteGroup::clear() {
    group->clear();
}

// Position and angle are passed on as differences, so members keep their own placement and tilt: a
// group going from x 10 to 15 moves a member at 12 to 17. The other values are copied whole, but
// only those that changed, so a member's own flip or scale stands until the group's changes.
void FlxTypedSpriteGroup::syncMembers() {
    double dx = x - seen_.x, dy = y - seen_.y, da = angle - seen_.angle;
    bool vis = visible != seen_.visible, fx = flipX != seen_.flipX, fy = flipY != seen_.flipY;
    bool aa = antialiasing != seen_.antialiasing;
    bool sc = scale->x != seen_.scaleX || scale->y != seen_.scaleY;
    bool sf = scrollFactor->x != seen_.sfX || scrollFactor->y != seen_.sfY;
    if (dx || dy || da || vis || fx || fy || aa || sc || sf) {
        group->each<FlxSprite>([&](FlxSprite& s) {
            s.x += dx;
            s.y += dy;
            s.angle += da;
            if (vis) s.visible = visible;
            if (fx) s.flipX = flipX;
            if (fy) s.flipY = flipY;
            if (aa) s.antialiasing = antialiasing;
            if (sc) s.scale->copyFrom(scale.get());
            if (sf) s.scrollFactor->copyFrom(scrollFactor.get());
            // A nested group has just had its fields changed like any other sprite; syncing it now
            // carries the change down to its own members in the same pass.
            if (auto* g = dynamic_cast<FlxTypedSpriteGroup*>(&s)) g->syncMembers();
        });
    }
    // Stored after the members are served, so the same difference is not applied again by the next
    // call.
    seen_ = Seen{x,        y,        angle,           visible,        flipX, flipY, antialiasing,
                 scale->x, scale->y, scrollFactor->x, scrollFactor->y};
}

// Both coordinates are set before the single sync, so members make one move instead of two.
void FlxTypedSpriteGroup::setPosition(double nx, double ny) {
    x = nx;
    y = ny;
    syncMembers();
}

double FlxTypedSpriteGroup::set_alpha(double a) {
    double old = get_alpha();
    // The factor is built from the value the base class returns, not from the argument. Going from
    // 1 to 0.5 gives 0.5, and a member at 0.8 ends at 0.4.
    double value = FlxSprite::set_alpha(a);
    // Members keep their own alpha relative to the group's.
    double factor = old > 0 ? value / old : 0;
    if (old != value) group->each<FlxSprite>([factor](FlxSprite& s) { s.set_alpha(s.get_alpha() * factor); });
    return value;
}

int32_t FlxTypedSpriteGroup::set_color(int32_t c) {
    color_ = c;
    // The setter is virtual, so a nested group colours its own members in turn.
    group->each<FlxSprite>([c](FlxSprite& s) { s.set_color(c); });
    return c;
}

rt::ListOf<FlxCamera> FlxTypedSpriteGroup::set_cameras(rt::ListOf<FlxCamera> list) {
    group->each<FlxSprite>([&](FlxSprite& s) { s.set_cameras(list); });
    // The list is moved away only here, after the loop has finished with it.
    return FlxSprite::set_cameras(std::move(list));
}

namespace {

// The span of a member along one axis; a nested group's own width field is stale until it is
// measured, so its members are measured instead.
void widen(FlxSprite& s, bool across, double& lo, double& hi) {
    if (auto* nested = dynamic_cast<FlxTypedSpriteGroup*>(&s)) {
        nested->syncMembers();
        nested->group->each<FlxSprite>([&](FlxSprite& m) { widen(m, across, lo, hi); });
        return;
    }
    double at = across ? s.x : s.y;
    lo = std::min(lo, at);
    hi = std::max(hi, at + (across ? s.width : s.height));
}

double spanOf(FlxTypedSpriteGroup& g, bool across) {
    // Starting from an inverted range lets the first member set both ends. Members at 10 (width
    // 20) and 50 (width 30) give 80 - 10 = 70; with no members the range stays inverted and the
    // result is 0.
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    g.group->each<FlxSprite>([&](FlxSprite& s) { widen(s, across, lo, hi); });
    return hi > lo ? hi - lo : 0;
}

} // namespace

double FlxTypedSpriteGroup::get_width() {
    syncMembers();
    // Also stored in the field, so code that reads width directly gets the last measured value.
    width = spanOf(*this, true);
    return width;
}

double FlxTypedSpriteGroup::get_height() {
    syncMembers();
    height = spanOf(*this, false);
    return height;
}

void FlxTypedSpriteGroup::update(double elapsed) {
    syncMembers();
    group->update(elapsed);
    if (moves) updateMotion(elapsed);
    // updateMotion has moved the group itself; this second sync lets the members follow within the
    // same frame.
    syncMembers();
}

void FlxTypedSpriteGroup::draw() {
    // Catches fields written since the last update, so members are not drawn at an old place.
    syncMembers();
    group->draw();
}

void FlxTypedSpriteGroup::destroy() {
    if (group) group->destroy();
    FlxSprite::destroy();
}

void FlxTypedSpriteGroup::kill() {
    group->kill();
    FlxBasic::kill();
}

void FlxTypedSpriteGroup::revive() {
    FlxBasic::revive();
    group->revive();
}

bool FlxTypedSpriteGroup::isOnScreen(FlxCamera* camera) {
    bool any = false;
    // The group counts as on screen as soon as one existing, visible member is; its own bounds
    // play no part.
    group->each<FlxSprite>(
        [&](FlxSprite& s) { any = any || (s.exists && s.visible && s.isOnScreen(camera)); });
    return any;
}

RT_REFLECT(FlxTypedSpriteGroup, "FlxTypedSpriteGroup", "flixel.group.FlxTypedSpriteGroup") {
    using G = FlxTypedSpriteGroup;
    // Position, angle and visibility are bound to setters rather than fields, so a script's write
    // syncs the members at once. Width and height are measured and have no setter.
    b.parent<FlxSprite>()
        .ctor<double, double, int32_t>({0.0, 0.0, 0})
        .extensible<SceneProxy<FlxTypedSpriteGroup>, double, double, int32_t>({0.0, 0.0, 0})
        .field("group", &G::group)
        .property("members", &G::get_members)
        .property("length", &G::get_length)
        .property("maxSize", &G::get_maxSize, &G::set_maxSize)
        .property("x", &G::get_x, &G::set_x)
        .property("y", &G::get_y, &G::set_y)
        .property("angle", &G::get_angle, &G::set_angle)
        .property("visible", &G::get_visible, &G::set_visible)
        .property("width", &G::get_width)
        .property("height", &G::get_height)
        .method("add", &G::add)
        .method("insert", &G::insert)
        .method("remove", &G::remove, {false})
        .method("replace", &G::replace)
        .method("recycle", &G::recycle, {rt::Value(), rt::Value(), false, true})
        .method("clear", &G::clear)
        .method("forEach", &G::forEach, {false})
        .method("forEachAlive", &G::forEachAlive, {false})
        .method("forEachDead", &G::forEachDead, {false})
        .method("forEachExists", &G::forEachExists, {false})
        .method("sort", &G::sort, {-1})
        .method("indexOf", &G::indexOf);
}

RT_REFLECT(FlxSpriteGroup, "FlxSpriteGroup", "flixel.group.FlxSpriteGroup") {
    b.parent<FlxTypedSpriteGroup>()
        .ctor<double, double, int32_t>({0.0, 0.0, 0})
        .extensible<SceneProxy<FlxSpriteGroup>, double, double, int32_t>({0.0, 0.0, 0});
}
