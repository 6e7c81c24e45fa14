/*
 * Converts between view numbers and record kind texts through one table, and steps through the
 * views in a circle. The table's order must match the constants, since a view's number is its
 * index there.
 */
#include "source/menus/DisplayOptions.h"

#include <array>

namespace {
constexpr std::array<const char*, DisplayOptions::count> texts = {"best-score", "recent", "best-accuracy",
                                                                  "best-fullcombo", "best"};
}

int32_t DisplayOptions::fromString(const std::string& text) {
    for (int32_t i = 0; i < count; ++i)
        if (text == texts[size_t(i)]) return i;
    return Recent;
}

std::optional<std::string> DisplayOptions::toString(int32_t value) {
    if (value < 0 || value >= count) return std::nullopt;
    return std::string(texts[size_t(value)]);
}

int32_t DisplayOptions::step(int32_t value, int32_t change) {
    // Reducing the change first keeps the sum small for a large step. From 4 by 7: 7 % 5 is 2, and
    // 6 % 5 gives 1. From 0 by -1 the remainder is -1, and adding 5 gives 4.
    int32_t moved = (value + change % count) % count;
    return moved < 0 ? moved + count : moved;
}

namespace {
// Turns a missing text into a null value for the reflected toString.
rt::Value textOf(int32_t value) {
    auto text = DisplayOptions::toString(value);
    return text ? rt::Value(*text) : rt::Value();
}
} // namespace

RT_REFLECT(DisplayOptions, "DisplayOptions", "DisplayOptions") {
    static const int32_t bestScore = DisplayOptions::BestScore, recent = DisplayOptions::Recent,
                         bestAccuracy = DisplayOptions::BestAccuracy, bestFc = DisplayOptions::BestFc,
                         bestOverall = DisplayOptions::BestOverall;
    b.staticField("BestScore", &bestScore)
        .staticField("Recent", &recent)
        .staticField("BestAccuracy", &bestAccuracy)
        .staticField("BestFc", &bestFc)
        .staticField("BestOverall", &bestOverall)
        .staticMethod("fromString", &DisplayOptions::fromString)
        .staticMethod("toString", &textOf)
        .staticMethod("step", &DisplayOptions::step);
}
