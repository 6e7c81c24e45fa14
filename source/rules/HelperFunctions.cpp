/*
 * Scores how well a hit was timed and counts over the chart held in PlayedChart::song.
 * forEachEntry walks that chart and calls its visitor once per section with a null entry, then
 * once for each of the section's note entries. getNotes and getHolds are such visitors, and
 * getMapMaxScore builds on getNotes. wife3 turns a timing offset into a weight and takes its
 * middle stretch from erf.
 */
#include "source/rules/HelperFunctions.h"

#include "runtime/Log.h"
#include "source/rules/PlayedChart.h"
#include "source/rules/SectionRecord.h"

#include <cmath>

double HelperFunctions::a1 = 0.254829592;
double HelperFunctions::a2 = -0.284496736;
double HelperFunctions::a3 = 1.421413741;
double HelperFunctions::a4 = -1.453152027;
double HelperFunctions::a5 = 1.061405429;
double HelperFunctions::p = 0.3275911;

double HelperFunctions::truncateFloat(double number, int32_t precision) {
    // Staying in floating point keeps large values right where a 32-bit round would wrap.
    double factor = std::pow(10.0, precision);
    // Adding 0.5 before floor sends halves upward, not away from zero: at precision 0, 2.5 becomes
    // 3 but -2.5 becomes -2.
    return std::floor(number * factor + 0.5) / factor;
}

double HelperFunctions::erf(double x) {
    // The series is evaluated for the size of x only; erf is an odd function, so the sign is put
    // back on return.
    double t = 1 / (1 + p * std::fabs(x));
    double y = 1 - (((((a5 * t + a4) * t + a3) * t + a2) * t + a1) * t) * std::exp(-x * x);
    return x < 0 ? -y : y;
}

namespace {
double noteData(const rt::Value& entry) {
    rt::Array* fields = entry.asArray();
    // The note data is the second field. An entry that is no array, is too short or holds a
    // non-number there reads as 0, so getNotes counts it.
    rt::Value data = fields && fields->size() >= 2 ? fields->at(1) : rt::Value(0);
    return data.isNumber() ? data.asFloat() : 0;
}
} // namespace

template <class Visit> void HelperFunctions::forEachEntry(Visit visit) {
    // No chart, or a section without a note list, simply has nothing to count.
    rt::Array* sections = PlayedChart::song.get("notes").asArray();
    if (!sections) return;
    for (const rt::Value& section : sections->items()) {
        // Visitors must test the entry for null before using it, because this call stands for the
        // section itself.
        visit(section, nullptr);
        if (rt::Array* entries = SectionRecord(section).sectionNotes())
            for (const rt::Value& entry : entries->items())
                visit(section, &entry);
    }
}

int32_t HelperFunctions::getNotes() {
    int32_t count = 0;
    forEachEntry([&](const rt::Value&, const rt::Value* entry) {
        if (entry && noteData(*entry) <= 0) ++count;
    });
    return count;
}

int32_t HelperFunctions::getHolds() {
    int32_t count = 0;
    forEachEntry([&](const rt::Value& section, const rt::Value* entry) {
        if (!entry) {
            RT_LOG(section.toString());
            return;
        }
        RT_LOG(entry->toString());
        if (noteData(*entry) > 0) ++count;
    });
    return count;
}

int32_t HelperFunctions::getMapMaxScore() {
    // Unsigned multiplication wraps for a huge count, where signed overflow would be undefined.
    // 200 counted entries give 70000.
    return int32_t(uint32_t(getNotes()) * 350u);
}

double HelperFunctions::wife3(double maxms, double) {
    // The play state hands in a signed offset; an early hit must not count as perfect.
    double m = std::fabs(maxms);
    if (m <= 5) return 1;
    // Falls from just under 1 past 5 ms to about 0 at 65 ms; at 42.3 ms it is erf(1), about 0.84.
    if (m <= 65) return erf((65 - m) / 22.7);
    // A straight line from 0 at 65 ms to -5.5 at 180 ms, where it meets the constant below: 122.5
    // ms gives 57.5 * -5.5 / 115 = -2.75.
    if (m <= 180) return (m - 65) * -5.5 / (180 - 65);
    return -5.5;
}

RT_REFLECT(HelperFunctions, "HelperFunctions", "HelperFunctions") {
    b.staticMethod("truncateFloat", &HelperFunctions::truncateFloat)
        .staticField("a1", &HelperFunctions::a1)
        .staticField("a2", &HelperFunctions::a2)
        .staticField("a3", &HelperFunctions::a3)
        .staticField("a4", &HelperFunctions::a4)
        .staticField("a5", &HelperFunctions::a5)
        .staticField("p", &HelperFunctions::p)
        .staticMethod("erf", &HelperFunctions::erf)
        .staticMethod("getNotes", &HelperFunctions::getNotes)
        .staticMethod("getHolds", &HelperFunctions::getHolds)
        .staticMethod("getMapMaxScore", &HelperFunctions::getMapMaxScore)
        .staticMethod("wife3", &HelperFunctions::wife3, {1.0});
}
