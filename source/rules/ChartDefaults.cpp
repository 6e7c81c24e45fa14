/*
 * Completes a loaded chart in place, one key after another, by looking up the song name or the
 * stage in small rule tables. Most steps write only where the chart has no value, so what the file
 * says wins; the cutscene of one song and one player swap overwrite it. Later steps read the chart
 * back rather than the computed default, and so follow a value the file supplied.
 */
#include "source/rules/ChartDefaults.h"

#include "runtime/Log.h"
#include "source/rules/LowerCase.h"
#include "source/rules/RuleFlags.h"

#include <initializer_list>
#include <utility>

namespace {

using Names = std::initializer_list<const char*>;
using Rule = std::pair<Names, const char*>;

// The value of the first rule whose names hold key, else the fallback.
const char* pick(const std::string& key, std::initializer_list<Rule> rules, const char* fallback) {
    // Names are compared by their text and must match exactly. The result is one of the string
    // literals passed in, so it stays valid after the temporary rule table is gone.
    for (const Rule& rule : rules)
        for (const char* name : rule.first)
            if (key == name) return rule.second;
    return fallback;
}

bool leftOut(const rt::Record& chart, const char* key) {
    return chart.get(key).isNull();
}

void fillIfLeftOut(rt::Record& chart, const char* key, rt::Value value) {
    if (leftOut(chart, key)) chart.set(key, std::move(value));
}

// Numbers compare by value, so 2 and 2.0 in a file mean the same.
bool numberIs(const rt::Value& v, double n) {
    return v.isNumber() && v.asFloat() == n;
}

std::string text(const rt::Value& v) {
    return v.isNull() ? std::string() : v.toString();
}

// The chart's `song`, lower-cased; empty when the chart names none.
std::string songName(const rt::Record& chart) {
    return lowerCase(text(chart.get("song")));
}

} // namespace

void ChartDefaults::fill(rt::Record& chart) {
    // Lower-cased once, so the song names in the rules below must be written in lower case to
    // match.
    const std::string name = songName(chart);
    fillIfLeftOut(chart, "stage",
                  pick(name,
                       {{{"cocoa", "eggnog"}, "mall"},
                        {{"monster", "south", "spookeez"}, "spooky"},
                        {{"blammed", "philly", "pico"}, "philly"},
                        {{"high", "milf", "satin-panties"}, "limo"},
                        {{"roses", "senpai"}, "school"},
                        {{"thorns"}, "schoolEvil"},
                        {{"guns", "stress", "ugh"}, "tank"},
                        {{"winter-horrorland"}, "mallEvil"}},
                       "stage"));
    fillIfLeftOut(chart, "isHey", name == "bopeebo");
    fillIfLeftOut(chart, "isCheer", name == "tutorial");
    rt::Value mania = chart.get("mania");
    // These two lines derive each key from the other. With mania 2 and no amount, the amount
    // becomes 9; with amount 6 and no mania, mania becomes 1; with neither, they end as 4 and 0.
    fillIfLeftOut(chart, "preferredNoteAmount", int32_t(numberIs(mania, 1) ? 6 : numberIs(mania, 2) ? 9 : 4));
    rt::Value amount = chart.get("preferredNoteAmount");
    fillIfLeftOut(chart, "mania", int32_t(numberIs(amount, 6) ? 1 : numberIs(amount, 9) ? 2 : 0));

    // Read only after the stage was filled, and not lower-cased: a file that says "Limo" gets
    // "gf", not "gf-car". For winter-horrorland without a stage, this is "mallEvil", which leads
    // to "gf-christmas" and isSpooky true.
    const std::string stage = text(chart.get("stage"));
    RT_LOG(stage);
    const char* gf = pick(stage,
                          {{{"limo"}, "gf-car"},
                           {{"mall", "mallEvil"}, "gf-christmas"},
                           {{"school", "schoolEvil"}, "gf-pixel"},
                           {{"tank"}, name == "stress" ? "pico-speaker" : "gf-tankmen"}},
                          "gf");
    fillIfLeftOut(chart, "gf", gf);
    fillIfLeftOut(chart, "isMoody", name == "roses");
    fillIfLeftOut(chart, "isSpooky", stage == "mallEvil");
    // Set outright, so this song gets "monster" even when its file names another cutscene. It has
    // to come before the fill below, which then finds the key taken.
    if (name == "winter-horrorland") chart.set("cutsceneType", "monster");
    fillIfLeftOut(chart, "forceJudgements", false);
    fillIfLeftOut(chart, "cutsceneType",
                  pick(name,
                       {{{"roses"}, "angry-senpai"},
                        {{"senpai"}, "senpai"},
                        {{"thorns"}, "spirit"},
                        {{"winter-horrorland"}, "monster"}},
                       "none"));
    fillIfLeftOut(chart, "convertMineToNuke", name == "expurgation");
    fillIfLeftOut(chart, "uiType", pick(name, {{{"roses", "senpai", "thorns"}, "pixel"}}, "normal"));
    // Replaces a value the file gave, not a gap; the option is looked up only when the player is
    // "bf-pixel".
    if (text(chart.get("player1")) == "bf-pixel" && RuleFlags::option("stressTankmen"))
        chart.set("player1", "morv-pixel");
}
