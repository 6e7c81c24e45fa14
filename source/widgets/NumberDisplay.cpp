/*
 * Joins a text sprite to a stepped number, so a change of the value reaches the screen through
 * showText. Scripts construct it through a raw argument list and write `value` through its setter.
 */
#include "source/widgets/NumberDisplay.h"

#include <limits>

NumberDisplay::NumberDisplay(double x, double y, double defaultValue, double precision,
                             std::optional<double> lowerBound, std::optional<double> upperBound)
    : FlxText(x, y) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // A missing bound becomes an infinity, which no finite value crosses, so set_value needs no
    // separate case. The call may already show text, because the FlxText base is complete by now.
    start(defaultValue, precision, lowerBound.value_or(-inf), upperBound.value_or(inf));
    setFormat(font, 20, int32_t(0xFFFFFFFF), rt::Value("right"),
              borderStyleValue(FlxTextBorderStyle::OUTLINE), int32_t(0xFF000000), true);
}

namespace {
// The address of an inherited field has the type of a SteppedNumber member; this converts it to a
// NumberDisplay member for the field registrations below.
template <class F> auto asDisplay(F SteppedNumber::*field) {
    return static_cast<F NumberDisplay::*>(field);
}

// Optional bounds need their own argument reading: an absent or non-numeric argument means no
// bound, and for the others 0, or 1 for the precision.
rt::Ref<rt::Object> construct(const rt::Args& a) {
    auto number = [&](size_t i, double fallback) {
        return i < a.size() && a[i].isNumber() ? a[i].asFloat() : fallback;
    };
    auto bound = [&](size_t i) {
        return i < a.size() && a[i].isNumber() ? std::optional<double>(a[i].asFloat()) : std::nullopt;
    };
    return rt::make<NumberDisplay>(number(0, 0), number(1, 0), number(2, 0), number(3, 1), bound(4),
                                   bound(5));
}
} // namespace

RT_REFLECT(NumberDisplay, "NumberDisplay", "NumberDisplay") {
    // Writing `value` by name goes through set_value, which clamps, counts and shows it.
    b.parent<FlxText>()
        .ctorRaw(&construct)
        .property(
            "value", +[](NumberDisplay& d) { return d.value; }, &SteppedNumber::set_value)
        .field("precision", asDisplay(&SteppedNumber::precision))
        .field("changedBy", asDisplay(&SteppedNumber::changedBy))
        .field("useDefaultValue", asDisplay(&SteppedNumber::useDefaultValue))
        .field("lowerBound", asDisplay(&SteppedNumber::lowerBound))
        .field("upperBound", asDisplay(&SteppedNumber::upperBound))
        .method("changeAmount", &SteppedNumber::changeAmount)
        .method("resetValues", &SteppedNumber::resetValues);
}
