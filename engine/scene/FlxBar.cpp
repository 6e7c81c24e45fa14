/*
 * Draws a progress bar by copying parts of two prepared images, one empty and one full, onto a
 * canvas that the sprite shows. Changes of value, percent or range pass through set_value, which
 * clamps and calls redraw; redraw repaints only when the filled length in whole pixels has
 * changed. Code that alters the look but not the length sets shownLength_ to -1 to force the next
 * repaint. When a parent is set, update fetches the value from its field before the base sprite
 * updates.
 */
#include "engine/scene/FlxBar.h"

#include "runtime/EnumInfo.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <cmath>

const rt::EnumInfo& flxBarFillDirectionEnum() {
    // Names must stay in the order of the C++ enum, because set_fillDirection casts the index
    // straight to it. As a function static, the entry is created on first use, whichever file asks
    // first.
    static const rt::EnumInfo& info =
        rt::defineEnum("FlxBarFillDirection", "flixel.ui.FlxBar.FlxBarFillDirection",
                       {{"LEFT_TO_RIGHT", 0},
                        {"RIGHT_TO_LEFT", 0},
                        {"TOP_TO_BOTTOM", 0},
                        {"BOTTOM_TO_TOP", 0},
                        {"HORIZONTAL_INSIDE_OUT", 0},
                        {"HORIZONTAL_OUTSIDE_IN", 0},
                        {"VERTICAL_INSIDE_OUT", 0},
                        {"VERTICAL_OUTSIDE_IN", 0}});
    return info;
}

namespace {
// Makes the call at program start, so the enum is registered even before a bar exists.
const bool registered = (flxBarFillDirectionEnum(), true);
}

// Sizes are raised to at least 1 so the images have an area, and the value starts at min, so the
// bar starts empty.
FlxBar::FlxBar(double x, double y, rt::Value direction, int32_t width, int32_t height, rt::Value parentRef,
               const std::string& variable, double min, double max, bool showBorder)
    : FlxSprite(x, y), barWidth(std::max(1, width)), barHeight(std::max(1, height)), min_(min), max_(max),
      value_(min) {
    // Comes before the images are made, since the first repaint already depends on the direction.
    set_fillDirection(direction);
    createFilledBar(int32_t(0xFF005100), int32_t(0xFF00F400), showBorder, int32_t(0xFF000000));
    setParent(parentRef, variable);
}

rt::Value FlxBar::get_fillDirection() const {
    return rt::Value(flxBarFillDirectionEnum().create(size_t(direction_), {}));
}

// Takes an enum value or a plain index; anything else, such as the constructor's default null,
// keeps the current direction.
rt::Value FlxBar::set_fillDirection(rt::Value d) {
    if (auto* e = d.asEnum())
        direction_ = FlxBarFillDirection(e->index);
    else if (d.isInt())
        direction_ = FlxBarFillDirection(d.asInt());
    // No bar of positive size has length -1, so the next redraw cannot skip the repaint.
    shownLength_ = -1;
    return d;
}

// With a border, the whole image gets the border colour and the inside is painted over it: a 100 x
// 10 bar keeps a one-pixel frame around 98 x 8.
rt::Ref<BitmapData> FlxBar::makeBar(int32_t color, bool showBorder, int32_t border) const {
    auto b = rt::make<BitmapData>(barWidth, barHeight, true, showBorder ? border : color);
    if (showBorder) {
        FlxRect inner(1, 1, barWidth - 2, barHeight - 2);
        b->fillRect(&inner, color);
    }
    return b;
}

FlxBar* FlxBar::createFilledBar(int32_t empty, int32_t fill, bool showBorder, int32_t border) {
    // While the bar is being constructed this draws nothing, as filled_ is still missing; the call
    // after it paints the first picture.
    createColoredEmptyBar(empty, showBorder, border);
    return createColoredFilledBar(fill, showBorder, border);
}

FlxBar* FlxBar::createColoredEmptyBar(int32_t empty, bool showBorder, int32_t border) {
    empty_ = makeBar(empty, showBorder, border);
    shownLength_ = -1;
    redraw();
    return this;
}

FlxBar* FlxBar::createColoredFilledBar(int32_t fill, bool showBorder, int32_t border) {
    filled_ = makeBar(fill, showBorder, border);
    shownLength_ = -1;
    redraw();
    return this;
}

void FlxBar::setRange(double min, double max) {
    // An empty or reversed range is ignored and the old one stays, since std::clamp needs min no
    // greater than max.
    if (max <= min) return;
    min_ = min;
    max_ = max;
    // Fits the value into the new range: 80 becomes 50 when the range shrinks to 0..50.
    set_value(value_);
}

void FlxBar::setParent(rt::Value parentRef, const std::string& variable) {
    parent = parentRef;
    parentVariable = variable;
}

double FlxBar::set_value(double v) {
    value_ = std::clamp(v, min_, max_);
    redraw();
    return value_;
}

double FlxBar::get_percent() const {
    // An empty range gives 0 instead of a division by zero. A value of 30 in 20..40 gives 50.
    return get_range() > 0 ? (value_ - min_) / get_range() * 100 : 0;
}

double FlxBar::set_percent(double p) {
    set_value(min_ + get_range() * p / 100);
    // Returns the argument, not the clamped result: for 150 the value stops at max and get_percent
    // then reads 100.
    return p;
}

int32_t FlxBar::filledLength() const {
    bool horizontal = direction_ == FlxBarFillDirection::LEFT_TO_RIGHT ||
                      direction_ == FlxBarFillDirection::RIGHT_TO_LEFT ||
                      direction_ == FlxBarFillDirection::HORIZONTAL_INSIDE_OUT ||
                      direction_ == FlxBarFillDirection::HORIZONTAL_OUTSIDE_IN;
    int32_t length = horizontal ? barWidth : barHeight;
    double fraction = get_range() > 0 ? (value_ - min_) / get_range() : 0;
    fraction = fraction > 0 ? std::min(fraction, 1.0) : 0.0; // NaN too
    // numDivisions can be set from outside, so it is kept from being a zero divisor.
    int32_t steps = std::max(1, numDivisions);
    // Rounds down to whole divisions: 60% of a 100-pixel bar with 4 divisions is 2.4 steps, so 2
    // steps or 50 pixels. The small addend offsets binary rounding: 0.29 * 100 comes out just
    // under 29 and would otherwise drop to 28.
    return rt::floatToInt(length * std::floor(fraction * steps + 1e-9) / steps);
}

void FlxBar::redraw() {
    // Both images are needed; this also makes the call harmless after destroy has dropped them.
    if (!empty_ || !filled_) return;
    int32_t len = filledLength();
    // Small changes of value often leave the length in pixels as it was, and then no pixels are
    // copied.
    if (len == shownLength_ && canvas_) return;
    shownLength_ = len;
    if (!canvas_ || canvas_->get_width() != barWidth || canvas_->get_height() != barHeight) {
        canvas_ = rt::make<BitmapData>(barWidth, barHeight, true, 0);
        auto graphic = rt::make<FlxGraphic>("bar", canvas_);
        graphic->unique = true;
        // Needed only for a new canvas; later repaints write into the same bitmap.
        set_frames(graphic->get_imageFrame());
    }
    FlxPoint origin0(0, 0);
    // Covers the whole canvas first, or the old fill would remain when the bar gets shorter.
    canvas_->copyPixels(empty_.get(), nullptr, &origin0, nullptr, nullptr, false);
    double x = 0, y = 0, w = barWidth, h = barHeight;
    switch (direction_) {
    case FlxBarFillDirection::LEFT_TO_RIGHT:
        w = len;
        break;
    case FlxBarFillDirection::RIGHT_TO_LEFT:
        // With 30 of 100 pixels filled, the fill starts at x 70.
        x = barWidth - len, w = len;
        break;
    case FlxBarFillDirection::TOP_TO_BOTTOM:
        h = len;
        break;
    case FlxBarFillDirection::BOTTOM_TO_TOP:
        y = barHeight - len, h = len;
        break;
    case FlxBarFillDirection::HORIZONTAL_INSIDE_OUT:
        // Integer division puts an odd pixel on the right: length 35 of 100 starts at 32 and
        // leaves 33 free after it.
        x = (barWidth - len) / 2, w = len;
        break;
    case FlxBarFillDirection::HORIZONTAL_OUTSIDE_IN:
        // Not used for drawing; the branch below works out its own two rectangles.
        x = 0, w = barWidth;
        break;
    case FlxBarFillDirection::VERTICAL_INSIDE_OUT:
        y = (barHeight - len) / 2, h = len;
        break;
    case FlxBarFillDirection::VERTICAL_OUTSIDE_IN:
        y = 0, h = barHeight;
        break;
    }
    bool outsideIn = direction_ == FlxBarFillDirection::HORIZONTAL_OUTSIDE_IN ||
                     direction_ == FlxBarFillDirection::VERTICAL_OUTSIDE_IN;
    if (!outsideIn) {
        // Source and target positions are the same, so the border in the full image lines up with
        // the one in the empty image.
        FlxRect part(x, y, w, h);
        FlxPoint at(x, y);
        canvas_->copyPixels(filled_.get(), &part, &at, nullptr, nullptr, false);
    } else {
        // Filled from both ends towards the middle.
        bool horizontal = direction_ == FlxBarFillDirection::HORIZONTAL_OUTSIDE_IN;
        // A length of 30 in a 100-pixel bar fills 15 pixels from 0 and 15 from 85.
        double half = len / 2.0, full = horizontal ? barWidth : barHeight;
        FlxRect a = horizontal ? FlxRect(0, 0, half, barHeight) : FlxRect(0, 0, barWidth, half);
        FlxRect b =
            horizontal ? FlxRect(full - half, 0, half, barHeight) : FlxRect(0, full - half, barWidth, half);
        FlxPoint pa(a.x, a.y), pb(b.x, b.y);
        canvas_->copyPixels(filled_.get(), &a, &pa, nullptr, nullptr, false);
        canvas_->copyPixels(filled_.get(), &b, &pb, nullptr, nullptr, false);
    }
}

void FlxBar::update(double elapsed) {
    // Replaces whatever value was set by hand since the last frame, as long as the parent is an
    // object.
    if (auto* o = parent.asObject()) set_value(o->getField(parentVariable).asFloat());
    FlxSprite::update(elapsed);
}

void FlxBar::destroy() {
    parent = rt::Value();
    empty_ = filled_ = canvas_ = nullptr;
    FlxSprite::destroy();
}

// The constructor defaults repeat those in the header, so the two lists must change together.
RT_REFLECT(FlxBar, "FlxBar", "flixel.ui.FlxBar") {
    b.parent<FlxSprite>()
        .ctor<double, double, rt::Value, int32_t, int32_t, rt::Value, std::string, double, double, bool>(
            {0.0, 0.0, rt::Value(), 100, 10, rt::Value(), "", 0.0, 100.0, false})
        .field("parent", &FlxBar::parent)
        .field("parentVariable", &FlxBar::parentVariable)
        .field("barWidth", &FlxBar::barWidth)
        .field("barHeight", &FlxBar::barHeight)
        .field("numDivisions", &FlxBar::numDivisions)
        .property("value", &FlxBar::get_value, &FlxBar::set_value)
        .property("min", &FlxBar::get_min)
        .property("max", &FlxBar::get_max)
        .property("range", &FlxBar::get_range)
        .property("percent", &FlxBar::get_percent, &FlxBar::set_percent)
        .property("fillDirection", &FlxBar::get_fillDirection, &FlxBar::set_fillDirection)
        .method("createFilledBar", &FlxBar::createFilledBar, {false, -1})
        .method("createColoredEmptyBar", &FlxBar::createColoredEmptyBar, {false, -1})
        .method("createColoredFilledBar", &FlxBar::createColoredFilledBar, {false, -1})
        .method("setRange", &FlxBar::setRange)
        .method("setParent", &FlxBar::setParent, {""});
}
