/*
 * Turns hit timing and PlayState's miss, shit, bad and good counters into ratings and display
 * text. CalculateRating judges a single hit; CalculateRanking builds the score line and ends it
 * with GenerateLetterRank, which takes its combo tag from CalculateFCRating. The counters are read
 * at the moment of the call, so the accuracy passed in should belong to that same moment.
 */
#include "source/play/Ratings.h"

#include "runtime/NumberText.h"
#include "source/play/PlayState.h"
#include "source/progress/ModifierState.h"
#include "source/rules/Conductor.h"
#include "source/rules/HelperFunctions.h"
#include "source/rules/Judge.h"
#include "source/rules/RuleFlags.h"

#include <array>
#include <cmath>

namespace {

struct RankStep {
    double atLeast;
    const char* text;
};

// Ordered from the highest bound down, because GenerateLetterRank stops at the first one reached:
// 99.96 fails 99.97 and takes 99.955, " AAAA". A lower bound placed earlier would hide the higher
// ones after it.
constexpr std::array<RankStep, 15> rankSteps{{
    {99.9935, " AAAAA"},
    {99.98, " AAAA:"},
    {99.97, " AAAA."},
    {99.955, " AAAA"},
    {99.9, " AAA:"},
    {99.8, " AAA."},
    {99.7, " AAA"},
    {99, " AA:"},
    {96.5, " AA."},
    {93, " AA"},
    {90, " A:"},
    {85, " A."},
    {80, " A"},
    {70, " B"},
    {60, " C"},
}};

// Indexed by CalculateFCRating's 0 to 5; levels 2 and 3 share a tag.
constexpr std::array<const char*, 6> comboTags{"(Clear)", "(SDCB)", "(FC)", "(FC)", "(GFC)", "(MFC)"};

} // namespace

std::string Ratings::GenerateLetterRank(double accuracy) {
    std::string rank = comboTags[size_t(CalculateFCRating())];
    for (const RankStep& step : rankSteps) {
        if (accuracy >= step.atLeast) {
            rank += step.text;
            break;
        }
    }
    if (accuracy < 60) rank += " D";
    // Discards the text built so far and comes before the botplay test, so botplay at zero
    // accuracy still reads "N/A".
    if (accuracy == 0) return "N/A";
    if (RuleFlags::saveKey("botplay")) return "BotPlay";
    return rank;
}

std::string Ratings::CalculateRating(double noteDiff, double) {
    if (ModifierState::isOn("demo")) return "good";
    // The sign is dropped, so early and late hits rate alike. The windows are tested from the
    // widest inwards, and an offset equal to sickJudge is still "sick".
    double d = std::fabs(noteDiff);
    if (d > Judge::wayoffJudge) return "miss";
    if (d > Judge::shitJudge) return RuleFlags::option("ignoreVile") ? "miss" : "wayoff";
    if (d > Judge::badJudge) return "shit";
    if (d > Judge::goodJudge) return "bad";
    if (d > Judge::sickJudge) return "good";
    return "sick";
}

bool Ratings::CalculateFullCombo(int32_t level) {
    // From level 3 up, each level adds one counter to the level below, so level 5 needs misses,
    // shits, bads and goods all at zero.
    switch (level) {
    case 1:
        return PlayState::misses < 10;
    case 2:
        return PlayState::misses == 0;
    case 3:
        return CalculateFullCombo(2) && PlayState::shits == 0;
    case 4:
        return CalculateFullCombo(3) && PlayState::bads == 0;
    case 5:
        return CalculateFullCombo(4) && PlayState::goods == 0;
    default:
        return false;
    }
}

int32_t Ratings::CalculateFCRating() {
    // Nine misses give 1, ten give 0.
    if (PlayState::misses != 0) return PlayState::misses < 10 ? 1 : 0;
    if (PlayState::shits != 0) return 2;
    if (PlayState::bads != 0) return 3;
    if (PlayState::goods != 0) return 4;
    return 5;
}

std::string Ratings::CalculateRanking(int32_t score, int32_t scoreDef, int32_t nps, double accuracy) {
    bool bot = RuleFlags::saveKey("botplay");
    std::string line;
    if (RuleFlags::saveKey("npsDisplay")) line += "NPS: " + std::to_string(nps) + (bot ? "" : " | ");
    // Under botplay the line ends here, which is why the NPS part drops its separator.
    if (bot) return line;
    line += "Score:" + std::to_string(score);
    if (Conductor::safeFrames != 10) line += " (" + std::to_string(scoreDef) + ")";
    line += " | Combo Breaks:" + std::to_string(PlayState::misses);
    line += " | Accuracy:" + rt::floatToString(HelperFunctions::truncateFloat(accuracy, 2)) + " %";
    line += " | " + GenerateLetterRank(accuracy);
    return line;
}

RT_REFLECT(Ratings, "Ratings", "Ratings") {
    b.staticMethod("GenerateLetterRank", &Ratings::GenerateLetterRank)
        .staticMethod("CalculateRating", &Ratings::CalculateRating, {0.0})
        .staticMethod("CalculateFullCombo", &Ratings::CalculateFullCombo)
        .staticMethod("CalculateFCRating", &Ratings::CalculateFCRating)
        .staticMethod("CalculateRanking", &Ratings::CalculateRanking);
}
