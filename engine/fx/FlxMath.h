#pragma once

#include "runtime/Binding.h"
#include "runtime/NumberText.h"

class FlxMath {
    RT_STATIC_CLASS(FlxMath)
  public:
    static constexpr double MIN_VALUE_FLOAT = 0.0000000000000001;
    static constexpr double MAX_VALUE_FLOAT = 1.79e+308;
    static constexpr int32_t MIN_VALUE_INT = -2147483647 - 1;
    static constexpr int32_t MAX_VALUE_INT = 2147483647;
    static constexpr double SQUARE_ROOT_OF_TWO = 1.41421356237;
    static constexpr double EPSILON = 0.0000001;

    // Rounds half up at the given number of decimals.
    static double roundDecimal(double value, int32_t precision);
    // Clamps to whichever bounds are given (null means unbounded on that side).
    static double bound(double value, rt::Value min, rt::Value max);
    static double lerp(double a, double b, double ratio) { return a + ratio * (b - a); }
    static bool inBounds(double value, rt::Value min, rt::Value max);
    // By the 32-bit rule, whose low bit is the truncation's: any number, NaN and infinities too.
    static bool isOdd(double n) { return (rt::floatToInt(n) & 1) != 0; }
    static bool isEven(double n) { return (rt::floatToInt(n) & 1) == 0; }
    static int32_t numericComparison(double a, double b) { return b > a ? -1 : a > b ? 1 : 0; }
    static int32_t maxInt(int32_t a, int32_t b) { return a > b ? a : b; }
    static int32_t minInt(int32_t a, int32_t b) { return a > b ? b : a; }
    static int32_t absInt(int32_t v) { return v > 0 ? v : -v; }
    static double remapToRange(double value, double start1, double stop1, double start2, double stop2);
    // Wraps an integer into min..max inclusive, from either side.
    static int32_t wrap(int32_t value, int32_t min, int32_t max);
    // Adds without passing max; wraps round to min when it would.
    static int32_t maxAdd(int32_t value, int32_t amount, int32_t max, int32_t min);
    static double dotProduct(double ax, double ay, double bx, double by) { return ax * bx + ay * by; }
    static double vectorLength(double dx, double dy);
    static int32_t signOf(double n) { return n < 0 ? -1 : 1; }
    static bool sameSign(double a, double b) { return signOf(a) == signOf(b); }
    static bool equal(double a, double b, double diff);
    static double fastSin(double n);
    static double fastCos(double n);
    static int32_t getDecimals(double n);
    static bool pointInCoordinates(double pointX, double pointY, double rectX, double rectY, double rectWidth,
                                   double rectHeight);
};
