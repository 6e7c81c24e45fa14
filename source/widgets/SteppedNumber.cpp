/*
 * Keeps a value within its bounds, and passes each change through set_value, which also refreshes
 * the step count and the text.
 */
#include "source/widgets/SteppedNumber.h"

#include "runtime/NumberText.h"
#include "source/rules/HelperFunctions.h"

void SteppedNumber::start(double defaultValue, double step, double lower, double upper) {
    set_value(defaultValue);
    precision = step;
    useDefaultValue = defaultValue;
    lowerBound = lower;
    upperBound = upper;
    showText(plainText(value));
}

double SteppedNumber::set_value(double x) {
    if (lowerBound > x) x = lowerBound;
    if (upperBound < x) x = upperBound;
    value = x;
    // With default 1 and precision 0.5, a value of 2.5 counts as 3 steps. Counting from the
    // clamped value means a step stopped by a bound adds nothing.
    changedBy = rt::floatToInt((x - useDefaultValue) / precision);
    showText(plainText(value));
    return value;
}

void SteppedNumber::changeAmount(bool increase) {
    set_value(increase ? value + precision : value - precision);
    // Must follow set_value, which has just shown the unrounded text.
    showText(roundedText(value));
}

void SteppedNumber::resetValues() {
    set_value(useDefaultValue);
    // A default outside the bounds is clamped above and would leave a non-zero count.
    changedBy = 0;
    showText(plainText(value));
}

std::string SteppedNumber::plainText(double x) {
    return rt::floatToString(x);
}

std::string SteppedNumber::roundedText(double x) {
    return plainText(HelperFunctions::truncateFloat(x, 3));
}
