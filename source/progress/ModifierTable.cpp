/*
 * Holds the contents of the modifier menu as a table and turns them into the records that
 * ModifierState edits. build lists the rows as Entry values, with a shared group of conflict names
 * joined on by with, and recordOf converts each row to a record with its own conflict array. The
 * position in the table becomes the row index. A second call gives fresh records at their
 * defaults, unconnected to those of the first.
 */
#include "source/progress/ModifierTable.h"

#include <optional>
#include <vector>

namespace {

// Filled by position, so the order matters: Adjustable{1, 0, 10, 0.5} starts at 1, runs from 0 to
// 10 and moves in steps of 0.5.
struct Adjustable {
    double amount, minimum, maximum, precision;
};

// One row as written in the table. adjustable comes last and has a default, so plain on/off rows
// can leave it out.
struct Entry {
    const char* internName;
    const char* name;
    const char* desc;
    // A factor when times is set, otherwise an addend. So 0.0 differs by row: on practice it
    // multiplies the score to nothing, on loop it adds nothing.
    double multi;
    bool times;
    // Internal names, not row numbers. Nothing mirrors them: two rows that must exclude each other
    // both have to name the other, as slow and fast do.
    std::vector<const char*> conflicts;
    std::optional<Adjustable> adjustable = std::nullopt;
};

// first is taken by value, so the names are appended to a copy and failModes stays intact for the
// next row.
std::vector<const char*> with(std::vector<const char*> first, const std::vector<const char*>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

rt::Ref<rt::Record> recordOf(const Entry& e) {
    auto conflicts = rt::make<rt::Array>();
    for (const char* c : e.conflicts)
        conflicts->push(rt::Value(c));
    auto r = rt::Record::of({{"name", e.name},
                             {"desc", e.desc},
                             {"internName", e.internName},
                             {"value", false},
                             {"multi", e.multi}});
    // Addend rows get no times key at all, so a reader must take its absence as false.
    if (e.times) r->set("times", true);
    r->set("conflicts", conflicts);
    if (e.adjustable) {
        r->set("amount", e.adjustable->amount);
        // Amount and default start equal, which makes zero steps. Raising healthloss from 1 to 2.5
        // at precision 0.5 then counts as 3 steps.
        r->set("defAmount", e.adjustable->amount);
        r->set("minimum", e.adjustable->minimum);
        r->set("maximum", e.adjustable->maximum);
        r->set("precision", e.adjustable->precision);
    }
    return r;
}

} // namespace

rt::Ref<rt::Array> ModifierTable::build() {
    // Local: the registry is built during static initialisation, before this file's globals.
    const std::vector<const char*> failModes = {"healthloss", "healthgain", "regen", "degen",
                                                "poison",     "duo",        "demo"};
    const std::vector<Entry> table = {
        {"antijank", "", "", 1.0, true, {}},
        {"play", "Play", "Play the Bazzle Game!", 1.0, true, {}},
        {"charselect", "Char Select...", "You can just select some custom characters", 1.0, true, {}},
        {"mfc", "Sick Mode", "Instantly fail when you don't get 'Sick'", 3.0, true,
         with({"fc", "gfc", "practice"}, failModes)},
        {"gfc", "Good Full Combo", "Instantly fall if you get worse than 'Good'", 2.5, true,
         with({"mfc", "fc", "practice"}, failModes)},
        {"fc", "FC Mode", "Fail when you miss a note, Go for the Perfect!", 2.0, true,
         with({"mfc", "gfc", "practice"}, failModes)},
        {"practice",
         "Practice Mode",
         "You can't die while you're in practice! (DISABLES SCORE)",
         0.0,
         true,
         {"mfc", "gfc", "fc", "duo", "demo"}},
        {"healthloss",
         "Health Loss",
         "How much health you lose. Can be changed numerically.",
         0.1,
         false,
         {"mfc", "fc", "gfc"},
         Adjustable{1, 0, 10, 0.5}},
        {"healthgain",
         "Health Gain",
         "How much health you gain. Can be changed numerically.",
         -0.1,
         false,
         {"mfc", "fc", "gfc"},
         Adjustable{1, 0, 10, 0.5}},
        {"regen",
         "Sup. Love",
         "Who knew simping could be so healthy?",
         -0.03,
         false,
         {"fc", "mfc", "degen", "duo", "demo", "gfc"},
         Adjustable{0, 0, 500, 5}},
        {"degen",
         "Poison Fright",
         "You are constantly losing health!",
         0.03,
         false,
         {"fc", "mfc", "duo", "regen", "demo", "gfc"},
         Adjustable{0, 0, 500, 5}},
        {"poison",
         "Fragile Bazzle",
         "Missed note makes you lose a lot of health. You wanna have a bad time?",
         1.0,
         false,
         {"fc", "mfc", "duo", "demo", "gfc"}},
        {"flipped", "Flipped Notes", "Notes are flipped", 0.5, false, {"invis"}},
        {"slow", "Slow Notes", "Notes are slow", -0.3, false, {"fast", "accel"}},
        {"fast", "Fast Notes", "Notes gotta go fast!", 0.8, false, {"slow", "accel"}},
        {"accel", "Accel Notes", "Notes get faster and faster", 0.4, false, {"fast", "slow"}},
        {"vanish",
         "Vnsh Notes",
         "Notes vanish when they get close to the strum line.",
         0.5,
         false,
         {"invis"}},
        {"invis",
         "Invs Notes",
         "Notes are now invisible! Hard enough for you?",
         1.5,
         false,
         {"flipped", "vanish", "snake", "drunk"}},
        {"snake", "Snake Notes", "Notes smoove across the screen", 0.5, false, {"invis"}},
        {"drunk", "Drunk Notes", "Notes be like my dad after a long day at work", 0.5, false, {"invis"}},
        {"loop", "Stuck in a loop", "Insta-replay the level after you die!", 0.0, false, {"practice"}},
        {"duo",
         "Duo Mode",
         "Boogie with a friend! (FRIEND NOT REQUIRED)",
         0.0,
         true,
         {"mfc", "fc", "gfc", "healthloss", "regen", "degen", "poison", "oppnt", "demo"}},
        {"oppnt",
         "Oppnt. Play",
         "Play as the enemy that wanted to beat up Boyfriend!",
         0.0,
         false,
         {"duo", "demo"}},
        {"demo",
         "Demo Mode",
         "Let the game play itself!",
         0.0,
         true,
         {"mfc", "fc", "gfc", "healthloss", "regen", "degen", "poison", "oppnt", "duo"}},
    };
    // Pushed in table order because rows are addressed by index; the placeholder has to stay
    // first, since an unknown conflict name resolves to row 0.
    auto list = rt::make<rt::Array>();
    for (const auto& e : table)
        list->push(recordOf(e));
    return list;
}
