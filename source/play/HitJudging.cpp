/*
 * Holds the arithmetic that leads from a note's timing and rating to its counters, accuracy gain,
 * points and text colour. One table keyed by the judgement's name serves the accuracy and colour
 * lookups and tells the counting which names are known. No state is kept here: the caller owns the
 * counters and adds up the sums.
 */
#include "source/play/HitJudging.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {

struct Row {
    std::string_view judgement;
    double simpleGain; // accuracy mode 0
    double binaryGain; // accuracy mode 2
    int32_t color;
};

constexpr std::array<Row, 6> rows{{
    {"sick", 1, 1, int32_t(0xFF00FFFF)},
    {"good", 0.75, 1, int32_t(0xFF008000)},
    {"bad", 0.5, 1, int32_t(0xFFFF0000)},
    {"shit", -1, 0, int32_t(0xFFFF0000)},
    {"wayoff", -1, 0, int32_t(0xFFFF0000)},
    {"miss", -1, 0, int32_t(0xFFFF00FF)},
}};

const Row* rowOf(std::string_view judgement) {
    for (const Row& row : rows)
        if (row.judgement == judgement) return &row;
    return nullptr;
}

} // namespace

// The factors multiply when both flags are set: an offset of -50 gives 95 for a mine, 150 for a
// nuke and 285 for both.
double HitJudging::ratedDistance(double offset, bool mine, bool nuke) {
    double t = std::fabs(offset);
    if (mine) t *= 1.9;
    if (nuke) t *= 3;
    return t;
}

std::string HitJudging::judgement(const std::string& rating, bool sustainPiece, bool forcedMiss) {
    if (forcedMiss) return "miss";
    return sustainPiece ? "sick" : rating;
}

void HitJudging::count(Counters& c, const std::string& judgement) {
    if (judgement == "sick") {
        ++c.sicks;
        return;
    }
    // An unknown name leaves before `ss` is cleared, so it changes nothing.
    if (!rowOf(judgement)) return;
    c.ss = false;
    if (judgement == "good") ++c.goods;
    if (judgement == "bad") ++c.bads;
    if (breaksCombo(judgement)) ++c.shits;
    if (judgement == "shit" || judgement == "wayoff" || judgement == "miss") ++c.misses;
}

bool HitJudging::breaksCombo(const std::string& judgement) {
    return judgement == "shit" || judgement == "wayoff";
}

double HitJudging::accuracyGain(const std::string& judgement, int32_t mode, double wife, bool counted) {
    if (mode == 1) return wife;
    const Row* row = rowOf(judgement);
    if (!counted || !row) return 0;
    if (mode == 0) return row->simpleGain;
    if (mode == 2) return row->binaryGain;
    return 0;
}

int32_t HitJudging::points(int32_t basePoints, double multiplier) {
    // 351 at 0.5 is 175.5 and gives 176; -5 at 0.5 is -2.5 and gives -2, since floor goes down
    // after the half is added.
    return int32_t(std::floor(basePoints * multiplier + 0.5));
}

int32_t HitJudging::timingColor(const std::string& judgement) {
    const Row* row = rowOf(judgement);
    return row ? row->color : int32_t(0xFFFFFFFF);
}
