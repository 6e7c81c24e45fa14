/*
 * Records where a target sprite was and lays faded copies over those places. update() takes a new
 * place every few frames and puts it at the front of places_, then show() gives member i the place
 * at index i, so the first copy is the most recent. length_ bounds the queue and has to stay in
 * step with the number of copies.
 */
#include "engine/fx/FlxTrail.h"

#include <algorithm>

FlxTrail::FlxTrail(FlxSprite* target, rt::Value graphic, int32_t length, int32_t delay, double alpha,
                   double diff)
    : target(target), delay(delay), graphic_(std::move(graphic)), alpha_(alpha), diff_(diff) {
    // length_ starts at 0 and is raised by addCopies(), so a negative length leaves an empty
    // trail.
    addCopies(std::max(0, length));
}

void FlxTrail::addCopies(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        auto copy = rt::make<FlxSprite>();
        if (graphic_.isNull())
            copy->loadGraphicFromSprite(target.get());
        else
            copy->loadGraphic(graphic_);
        // Hidden until show() has a place for it.
        copy->visible = false;
        add(copy.get());
        ++length_;
    }
}

void FlxTrail::update(double elapsed) {
    // With delay 3 a place is taken on every third update; a delay of 0 or less means every
    // update. Without a target nothing is recorded.
    if (target && ++counter_ >= std::max(1, delay)) {
        counter_ = 0;
        auto& t = *target;
        // The numbers are copied out, since the target's scale and offset go on changing.
        places_.push_front(Place{t.x, t.y, t.angle, t.scale->x, t.scale->y, t.offset->x, t.offset->y,
                                 t.animation->get_frameIndex(), t.flipX, t.flipY});
        while (int32_t(places_.size()) > length_)
            places_.pop_back();
    }
    FlxSpriteGroup::update(elapsed); // first, so the copies' own animations do not move their frames on
    show();
}

void FlxTrail::show() {
    auto& members = get_members();
    for (size_t i = 0; i < members.size(); ++i) {
        auto* copy = dynamic_cast<FlxSprite*>(members[i]);
        if (!copy) continue;
        // There are fewer places than copies while the trail is still filling up.
        if (i >= places_.size()) {
            copy->visible = false;
            continue;
        }
        const Place& p = places_[i];
        if (xEnabled) copy->x = p.x;
        if (yEnabled) copy->y = p.y;
        if (rotationsEnabled) copy->angle = p.angle;
        if (scalesEnabled) {
            copy->scale->x = p.scaleX;
            copy->scale->y = p.scaleY;
        }
        copy->offset->x = p.offsetX;
        copy->offset->y = p.offsetY;
        // A frame index taken from the target has no meaning for a separate graphic.
        if (framesEnabled && graphic_.isNull()) copy->animation->set_frameIndex(p.frame);
        copy->flipX = p.flipX;
        copy->flipY = p.flipY;
        // With alpha 0.4 and diff 0.05, copy 3 gets 0.25, and copies from 8 on are held at 0.
        copy->set_alpha(std::max(0.0, alpha_ - diff_ * double(i)));
        copy->visible = target ? target->visible : true;
    }
}

void FlxTrail::resetTrail() {
    places_.clear();
    counter_ = 0;
    // With no places left, this hides every copy at once.
    show();
}

void FlxTrail::changeGraphic(rt::Value graphic) {
    // Stored first because the loop reads it, as do copies added later.
    graphic_ = std::move(graphic);
    for (auto* m : get_members())
        if (auto* copy = dynamic_cast<FlxSprite*>(m)) {
            if (graphic_.isNull())
                copy->loadGraphicFromSprite(target.get());
            else
                copy->loadGraphic(graphic_);
        }
}

// framesEnabled is not touched here.
void FlxTrail::changeValuesEnabled(bool angle, bool x, bool y, bool scale) {
    rotationsEnabled = angle;
    xEnabled = x;
    yEnabled = y;
    scalesEnabled = scale;
}

void FlxTrail::increaseLength(int32_t amount) {
    // New copies go to the old end and stay hidden until the queue grows to reach them.
    if (amount > 0) addCopies(amount);
}

void FlxTrail::decreaseLength(int32_t amount) {
    for (; amount > 0 && length_ > 0; --amount, --length_) {
        auto members = get_members();
        if (members.empty()) break;
        // This reference keeps the copy alive between leaving the group and destroy().
        rt::Ref<FlxBasic> last = members.back();
        remove(last.get(), true);
        last->destroy();
    }
    // Drops the oldest places, which no longer have a copy to show them.
    while (int32_t(places_.size()) > length_)
        places_.pop_back();
}

void FlxTrail::destroy() {
    // Lets go of the target without destroying it.
    target = nullptr;
    places_.clear();
    FlxSpriteGroup::destroy();
}

RT_REFLECT(FlxTrail, "FlxTrail", "flixel.addons.effects.FlxTrail") {
    b.parent<FlxSpriteGroup>()
        .ctor<FlxSprite*, rt::Value, int32_t, int32_t, double, double>({rt::Value(), 10, 3, 0.4, 0.05})
        .field("target", &FlxTrail::target)
        .field("delay", &FlxTrail::delay)
        .field("xEnabled", &FlxTrail::xEnabled)
        .field("yEnabled", &FlxTrail::yEnabled)
        .field("rotationsEnabled", &FlxTrail::rotationsEnabled)
        .field("scalesEnabled", &FlxTrail::scalesEnabled)
        .field("framesEnabled", &FlxTrail::framesEnabled)
        .property("trailLength", &FlxTrail::get_trailLength)
        .method("resetTrail", &FlxTrail::resetTrail)
        .method("changeGraphic", &FlxTrail::changeGraphic)
        .method("changeValuesEnabled", &FlxTrail::changeValuesEnabled, {true, true, true})
        .method("increaseLength", &FlxTrail::increaseLength)
        .method("decreaseLength", &FlxTrail::decreaseLength);
}
