/*
 * Offers stateless number helpers for rounding, clamping, wrapping, remapping and quick
 * trigonometry. Limits passed as rt::Value may be null to leave that side open, and the integer
 * helpers compute in 64 bits so that sums and ranges do not overflow midway.
 */
#include "engine/fx/FlxMath.h"

#include "runtime/NumberText.h"

#include <cmath>

double FlxMath::roundDecimal(double value, int32_t precision) {
    double mult = std::pow(10.0, precision);
    // floor(x + 0.5) sends halves upwards for negatives too, so -2.5 at precision 0 gives -2. A
    // negative precision rounds left of the point: 1234 at -2 gives 1200.
    return std::floor(value * mult + 0.5) / mult;
}

double FlxMath::bound(double value, rt::Value min, rt::Value max) {
    // The lower limit is applied first, so the upper one wins if they cross: 5 with min 10 and max
    // 3 gives 3.
    if (min.isNumber() && value < min.asFloat()) value = min.asFloat();
    if (max.isNumber() && value > max.asFloat()) value = max.asFloat();
    return value;
}

bool FlxMath::inBounds(double value, rt::Value min, rt::Value max) {
    return (!min.isNumber() || value >= min.asFloat()) && (!max.isNumber() || value <= max.asFloat());
}

double FlxMath::remapToRange(double value, double start1, double stop1, double start2, double stop2) {
    // The result is not clamped: mapping 0..10 to 100..200 turns 5 into 150 and 15 into 250.
    // start1 and stop1 must differ, as their difference is the divisor.
    return start2 + (value - start1) * ((stop2 - start2) / (stop1 - start1));
}

int32_t FlxMath::wrap(int32_t value, int32_t min, int32_t max) {
    // Both ends count, hence the + 1; the full Int range holds 2^32 values, which needs 64 bits.
    int64_t range = int64_t(max) - min + 1;
    // Crossed limits would make the remainder below divide by zero or a negative number.
    if (range <= 0) return min;
    int64_t v = (int64_t(value) - min) % range;
    // The remainder keeps the sign of its left side: wrapping -1 into 0..3 gives -1, then 3.
    if (v < 0) v += range;
    return int32_t(min + v);
}

int32_t FlxMath::maxAdd(int32_t value, int32_t amount, int32_t max, int32_t min) {
    int64_t v = int64_t(value) + amount;
    // The excess is dropped, not carried over: 8 + 5 with max 10 and min 0 gives 0, where wrap
    // would give 2. Sums below min are left alone.
    if (v > max) v = min;
    return int32_t(v);
}

double FlxMath::vectorLength(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}

bool FlxMath::equal(double a, double b, double diff) {
    return std::fabs(a - b) <= diff;
}

// Cheap parabolic sine, good to about 0.1 %; the wave shapes scripts draw need no more.
double FlxMath::fastSin(double n) {
    // Measures the angle in half turns, so a full period is 2 and the reduced range is -1..1.
    n *= 0.3183098862; // 1 / pi
    if (n > 1)
        n -= std::ceil(n / 2) * 2;
    else if (n < -1)
        n += std::ceil(-n / 2) * 2;
    // The first step can land up to one half turn outside the range: 2.5 becomes -1.5 there and
    // 0.5 here.
    if (n > 1)
        n -= 2;
    else if (n < -1)
        n += 2;
    // The two branches mirror each other, so fastSin(-n) is -fastSin(n); at n = 0.5, a quarter
    // turn, the polynomial gives 1.
    return n > 0 ? n * (3.1 + n * (0.5 + n * (-7.2 + n * 3.6))) : n * (3.1 - n * (0.5 + n * (7.2 + n * 3.6)));
}

double FlxMath::fastCos(double n) {
    // Cosine is sine a quarter turn ahead, so it shares the same error.
    return fastSin(n + 1.570796327);
}

int32_t FlxMath::getDecimals(double n) {
    // Counts digits in the printed form, so 1.25 gives 2 and text without a point gives 0.
    std::string text = rt::floatToString(n);
    size_t dot = text.find('.');
    return dot == std::string::npos ? 0 : int32_t(text.size() - dot - 1);
}

bool FlxMath::pointInCoordinates(double pointX, double pointY, double rectX, double rectY, double rectWidth,
                                 double rectHeight) {
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both.
    return pointX >= rectX && pointX <= rectX + rectWidth && pointY >= rectY && pointY <= rectY + rectHeight;
}

RT_REFLECT(FlxMath, "FlxMath", "flixel.math.FlxMath") {
    // Default lists fill the trailing arguments: bound's limits are null, meaning open, and
    // maxAdd's min is 0.
    b.staticField("MIN_VALUE_FLOAT", &FlxMath::MIN_VALUE_FLOAT)
        .staticField("MAX_VALUE_FLOAT", &FlxMath::MAX_VALUE_FLOAT)
        .staticField("MIN_VALUE_INT", &FlxMath::MIN_VALUE_INT)
        .staticField("MAX_VALUE_INT", &FlxMath::MAX_VALUE_INT)
        .staticField("SQUARE_ROOT_OF_TWO", &FlxMath::SQUARE_ROOT_OF_TWO)
        .staticField("EPSILON", &FlxMath::EPSILON)
        .staticMethod("roundDecimal", &FlxMath::roundDecimal)
        .staticMethod("bound", &FlxMath::bound, {rt::Value(), rt::Value()})
        .staticMethod("lerp", &FlxMath::lerp)
        .staticMethod("inBounds", &FlxMath::inBounds)
        .staticMethod("isOdd", &FlxMath::isOdd)
        .staticMethod("isEven", &FlxMath::isEven)
        .staticMethod("numericComparison", &FlxMath::numericComparison)
        .staticMethod("maxInt", &FlxMath::maxInt)
        .staticMethod("minInt", &FlxMath::minInt)
        .staticMethod("absInt", &FlxMath::absInt)
        .staticMethod("remapToRange", &FlxMath::remapToRange)
        .staticMethod("wrap", &FlxMath::wrap)
        .staticMethod("maxAdd", &FlxMath::maxAdd, {0})
        .staticMethod("dotProduct", &FlxMath::dotProduct)
        .staticMethod("vectorLength", &FlxMath::vectorLength)
        .staticMethod("signOf", &FlxMath::signOf)
        .staticMethod("sameSign", &FlxMath::sameSign)
        .staticMethod("equal", &FlxMath::equal, {FlxMath::EPSILON})
        .staticMethod("fastSin", &FlxMath::fastSin)
        .staticMethod("fastCos", &FlxMath::fastCos)
        .staticMethod("getDecimals", &FlxMath::getDecimals)
        .staticMethod("pointInCoordinates", &FlxMath::pointInCoordinates);
}
