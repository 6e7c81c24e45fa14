/*
 * Keeps the current hit windows in Judge's static fields and replaces them as a set from a fixed
 * table. Both resetJudge and setJudge go through apply, so the five fields come from the same row
 * after either call.
 */
#include "source/rules/Judge.h"

#include "runtime/Log.h"

#include <array>
#include <string>

namespace {

// Table rows fill these members by position, so their order must match the columns: {45, 90, 135,
// 166, 203} means sick 45 and wayoff 203.
struct Windows {
    double sick, good, bad, shit, wayoff;
};

// Widest to narrowest, then the start-up set, then the start-up set halved.
constexpr std::array<Windows, 11> presets{{
    {33, 68, 135, 203, 270},
    {29, 60, 120, 180, 239},
    {26, 52, 104, 157, 209},
    {22, 45, 90, 135, 180},
    {18, 38, 76, 113, 151},
    {15, 30, 59, 89, 119},
    {11, 23, 45, 68, 90},
    {7, 15, 30, 45, 59},
    {4, 9, 18, 27, 36},
    {45, 90, 135, 166, 203},
    {22.5, 45, 67.5, 83, 101.5},
}};
// Tied to index 9, so inserting a row before it would change the starting windows.
constexpr Windows startUp = presets[9];

void apply(const Windows& w) {
    Judge::sickJudge = w.sick;
    Judge::goodJudge = w.good;
    Judge::badJudge = w.bad;
    Judge::shitJudge = w.shit;
    Judge::wayoffJudge = w.wayoff;
}

} // namespace

double Judge::shitJudge = startUp.shit;
double Judge::badJudge = startUp.bad;
double Judge::goodJudge = startUp.good;
double Judge::sickJudge = startUp.sick;
double Judge::wayoffJudge = startUp.wayoff;

void Judge::resetJudge() {
    apply(startUp);
}

void Judge::setJudge(int32_t preset) {
    RT_LOG(std::to_string(preset));
    // Accepts 0 to 10; 9 has the same effect as resetJudge, while -1 or 11 changes nothing.
    if (preset >= 0 && size_t(preset) < presets.size()) apply(presets[size_t(preset)]);
}

RT_REFLECT(Judge, "Judge", "Judge") {
    b.staticField("shitJudge", &Judge::shitJudge)
        .staticField("badJudge", &Judge::badJudge)
        .staticField("goodJudge", &Judge::goodJudge)
        .staticField("sickJudge", &Judge::sickJudge)
        .staticField("wayoffJudge", &Judge::wayoffJudge)
        .staticMethod("resetJudge", &Judge::resetJudge)
        .staticMethod("setJudge", &Judge::setJudge);
}
