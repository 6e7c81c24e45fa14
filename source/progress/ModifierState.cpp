#include "source/progress/ModifierState.h"

#include "runtime/Log.h"
#include "runtime/NumberText.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

struct Adjustable {
    double amount, minimum, maximum, precision;
};

struct Entry {
    const char* internName;
    const char* name;
    const char* desc;
    double multi;
    bool times;
    std::vector<const char*> conflicts;
    std::optional<Adjustable> adjustable = std::nullopt;
};

const std::vector<const char*> failModes = {"healthloss", "healthgain", "regen", "degen",
                                            "poison",     "duo",        "demo"};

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
    if (e.times) r->set("times", true);
    r->set("conflicts", conflicts);
    if (e.adjustable) {
        r->set("amount", e.adjustable->amount);
        r->set("defAmount", e.adjustable->amount);
        r->set("minimum", e.adjustable->minimum);
        r->set("maximum", e.adjustable->maximum);
        r->set("precision", e.adjustable->precision);
    }
    return r;
}

// Flags may be set from scripts as numbers: anything nonzero counts as on.
bool numericallyOn(const rt::Value& v) {
    if (v.isBool()) return v.asBool();
    return v.isNumber() && v.asFloat() != 0;
}

} // namespace

rt::Ref<rt::Array> ModifierState::buildTable() {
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
    auto list = rt::make<rt::Array>();
    for (const auto& e : table)
        list->push(recordOf(e));
    return list;
}

rt::Ref<rt::Array> ModifierState::modifiers = ModifierState::buildTable();
bool ModifierState::isStoryMode = false;
double ModifierState::scoreMultiplier = 1.0;
rt::Ref<rt::Record> ModifierState::namedModifiers = rt::make<rt::Record>();

void ModifierState::init() {
    if (!namedModifiers) namedModifiers = rt::make<rt::Record>();
    if (!modifiers) return;
    for (const rt::Value& modifier : modifiers->items())
        if (modifier.asRecord()) namedModifiers->set(modifier.get("internName").toString(), modifier);
}

bool ModifierState::isOn(std::string_view internName) {
    return namedModifiers && namedModifiers->get(internName).get("value").truthy();
}

int32_t ModifierState::stepCount(const rt::Record& modifier) {
    double steps = (modifier.get("amount").asFloat() - modifier.get("defAmount").asFloat()) /
                   modifier.get("precision").asFloat();
    return std::isfinite(steps) ? int32_t(std::trunc(steps)) : 0;
}

double ModifierState::recalculateMultiplier() {
    scoreMultiplier = 1.0;
    std::vector<double> factors;
    for (const rt::Value& entry : modifiers ? modifiers->items() : std::vector<rt::Value>()) {
        auto* modifier = entry.asRecord();
        if (!modifier || !numericallyOn(modifier->get("value"))) continue;
        double multi = modifier->get("multi").asFloat();
        if (numericallyOn(modifier->get("times"))) {
            factors.push_back(multi);
            continue;
        }
        int32_t steps = stepCount(*modifier);
        RT_LOG(modifier->get("internName").toString() + " steps " + std::to_string(steps));
        scoreMultiplier +=
            modifier->has("amount") && !modifier->get("amount").isNull() ? steps * multi : multi;
    }
    for (double factor : factors)
        scoreMultiplier *= factor;
    if (scoreMultiplier <= 0 && factors.empty()) scoreMultiplier = 0.1;
    return scoreMultiplier;
}

std::string ModifierState::multiplierText() {
    return "Multiplier: " + rt::floatToString(scoreMultiplier);
}

RT_REFLECT(ModifierState, "ModifierState", "ModifierState") {
    b.staticField("modifiers", &ModifierState::modifiers)
        .staticField("isStoryMode", &ModifierState::isStoryMode)
        .staticField("scoreMultiplier", &ModifierState::scoreMultiplier)
        .staticField("namedModifiers", &ModifierState::namedModifiers)
        .staticMethod("init", &ModifierState::init)
        .staticMethod("recalculateMultiplier", &ModifierState::recalculateMultiplier)
        .staticMethod("multiplierText", &ModifierState::multiplierText);
}
