/*
 * Holds the modifier table with the score multiplier it yields, and runs the menu that edits them.
 * The table, grpAlphabet, checkmarks and numberdisplays share one index, so a row number means the
 * same entry in each. create() builds the rows, and update() passes key presses to the selection,
 * amount and toggle methods, which write into the table's entries and refresh the multiplier. The
 * table and multiplier are static, so the choices outlast the screen.
 */
#include "source/progress/ModifierState.h"

#include "engine/audio/FlxSound.h"
#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/fx/FlxMath.h"
#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedGroup.h"
#include "runtime/Log.h"
#include "runtime/NumberText.h"
#include "source/core/MenuSkin.h"
#include "source/core/StateByName.h"
#include "source/input/Controls.h"
#include "source/input/PlayerSettings.h"
#include "source/progress/MenuLook.h"
#include "source/progress/ModifierTable.h"
#include "source/rules/LoadingState.h"
#include "source/rules/PlayedChart.h"
#include "source/widgets/Alphabet.h"
#include "source/widgets/NumberDisplay.h"

#include <cmath>
#include <vector>

namespace {

// Flags may be set from scripts as numbers: anything nonzero counts as on.
bool numericallyOn(const rt::Value& v) {
    // Values that are neither a bool nor a number, null included, count as off.
    if (v.isBool()) return v.asBool();
    return v.isNumber() && v.asFloat() != 0;
}

constexpr const char* screenName = "modifier menu";

} // namespace

// Built during static initialisation, where the order between source files is not fixed, so the
// builder must not depend on statics of other files.
rt::Ref<rt::Array> ModifierState::modifiers = ModifierTable::build();
bool ModifierState::isStoryMode = false;
double ModifierState::scoreMultiplier = 1.0;
rt::Ref<rt::Record> ModifierState::namedModifiers = rt::make<rt::Record>();

// Files the table's entries by internName, which is how isOn() finds them. Running it again
// replaces entries of the same name and keeps names the table no longer has.
void ModifierState::init() {
    if (!namedModifiers) namedModifiers = rt::make<rt::Record>();
    if (!modifiers) return;
    for (const rt::Value& modifier : modifiers->items())
        if (modifier.asRecord()) namedModifiers->set(modifier.get("internName").toString(), modifier);
}

bool ModifierState::isOn(std::string_view internName) {
    return namedModifiers && namedModifiers->get(internName).get("value").truthy();
}

// Counts the steps between the default and the current amount: amount 2, default 1 and precision
// 0.25 give 4, and amount 0.5 gives -2.
int32_t ModifierState::stepCount(const rt::Record& modifier) {
    double steps = (modifier.get("amount").asFloat() - modifier.get("defAmount").asFloat()) /
                   modifier.get("precision").asFloat();
    // A precision of 0 makes the quotient infinite or NaN, and converting that to an integer is
    // undefined, so it counts as no steps.
    return std::isfinite(steps) ? int32_t(std::trunc(steps)) : 0;
}

// Adds first and multiplies afterwards, so the order of the table does not matter. From 1, a plain
// entry of 0.5 and an adjustable one of 0.25 at 4 steps give 2.5; a "times" entry of 0.5 then
// makes it 1.25.
double ModifierState::recalculateMultiplier() {
    scoreMultiplier = 1.0;
    std::vector<double> factors;
    // With a null table the loop has nothing to visit and the multiplier stays 1.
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
        // An adjustable entry counts once per step, so an amount below its default turns the sign
        // of its share around.
        scoreMultiplier +=
            modifier->has("amount") && !modifier->get("amount").isNull() ? steps * multi : multi;
    }
    for (double factor : factors)
        scoreMultiplier *= factor;
    // The floor applies to sums only: 1 - 1.5 becomes 0.1, but with a "times" entry in play the
    // result stands, so a factor of 0 gives 0.
    if (scoreMultiplier <= 0 && factors.empty()) scoreMultiplier = 0.1;
    return scoreMultiplier;
}

std::string ModifierState::multiplierText() {
    return "Multiplier: " + rt::floatToString(scoreMultiplier);
}

// The last match wins when a name occurs twice. An unknown name gives 0, the placeholder row.
int32_t ModifierState::conflictRow(const rt::Array& table, const std::string& internName) {
    int32_t found = 0;
    for (int32_t i = 0; i < int32_t(table.size()); ++i)
        if (table.at(i).get("internName").toString() == internName) found = i;
    return found;
}

void ModifierState::create() {
    auto bg = MenuLook::tintedBackground(int32_t(0xFFFFFA00));

    grpAlphabet = rt::make<FlxTypedGroup>();
    checkmarks = rt::make<rt::Array>();
    numberdisplays = rt::make<rt::Array>();
    const std::vector<rt::Value> entries = modifiers ? modifiers->items() : std::vector<rt::Value>();
    for (size_t i = 0; i < entries.size(); ++i) {
        const rt::Value& entry = entries[i];
        auto row = rt::make<Alphabet>(0, 10, "   " + entry.get("name").toString(), true, false, true);
        row->isMenuItem = true;
        row->targetY = double(i);

        auto mark = rt::make<FlxSprite>(0, 0, rt::Value(checkmark));
        mark->visible = entry.get("value").truthy();

        auto number = [&](const char* key) {
            // A value that is missing or not a number comes back empty: default and precision then
            // use 0 and 1, and minimum and maximum are passed on as unset.
            rt::Value v = entry.get(key);
            return v.isNumber() ? std::optional<double>(v.asFloat()) : std::nullopt;
        };
        auto display =
            rt::make<NumberDisplay>(0, 0, number("defAmount").value_or(0), number("precision").value_or(1),
                                    number("minimum"), number("maximum"));
        // Rows without an amount get a display as well, but hidden. It keeps the indexes in step,
        // and changeAmount() reads the visibility to tell which rows can be adjusted.
        bool adjustable = entry.asRecord() && entry.asRecord()->has("amount");
        display->visible = adjustable;
        if (adjustable) display->set_value(entry.get("amount").asFloat());
        display->set_size(90);
        // Comes after the value and size are set, because the offset includes the display's own
        // width.
        display->x = display->x + row->get_width() + display->width;

        row->add(mark.get());
        row->add(display.get());
        checkmarks->push(rt::Value(mark.get()));
        numberdisplays->push(rt::Value(display.get()));
        grpAlphabet->add(row.get());
        // Filed here as well as in init(), so the names match the table on show even if it was
        // replaced since.
        if (entry.asRecord()) namedModifiers->set(entry.get("internName").toString(), entry);
    }

    multiTxt = MenuLook::multiplierText();
    description = MenuLook::descriptionText("");

    // Members are drawn in the order they are added, so the background goes first.
    add(bg.get());
    add(grpAlphabet.get());
    add(multiTxt.get());
    add(description.get());
    calculateMultiplier();
    scrollSound_ = MenuSkin::resolve(MenuSkin::scroll);
    // Moves nowhere, but brings curSelected into the valid range, dims the other rows and fills in
    // the description. It needs the rows, the description text and the scroll sound, so it runs
    // after they exist.
    changeSelection(0);
    MusicBeatState::create();
}

void ModifierState::update(double elapsed) {
    MusicBeatState::update(elapsed);
    Controls* controls = get_controls();
    if (!controls) return;
    // Every step runs in the same frame: a switch asked for by one does not stop the next.
    if (controls->BACK()) leave();
    if (controls->UP_MENU()) changeSelection(-1);
    if (controls->DOWN_MENU()) changeSelection(1);
    // Right wins when both directions are pressed in the same frame.
    if (controls->RIGHT_MENU())
        changeAmount(true);
    else if (controls->LEFT_MENU())
        changeAmount(false);
    if (controls->ACCEPT()) toggleSelection();
}

void ModifierState::changeSelection(int32_t change) {
    MenuSkin::play(scrollSound_, 0.4);
    int32_t rows = grpAlphabet ? int32_t(grpAlphabet->members.size()) : 0;
    // Row 0, the blank placeholder, is never selected.
    if (rows < 2) return;
    // Wraps within 1 to rows - 1: with 12 rows, going up from 1 lands on 11 and going down from 11
    // lands on 1.
    curSelected = FlxMath::wrap(curSelected + change, 1, rows - 1);
    for (int32_t k = 0; k < rows; ++k) {
        auto* row = grpAlphabet->memberAt<Alphabet>(size_t(k));
        if (!row) continue;
        // The distance from the selection: 0 for the selected row, negative for those above it.
        row->targetY = k - curSelected;
        row->set_alpha(row->targetY == 0 ? 1 : 0.6);
    }
    if (modifiers && curSelected < int32_t(modifiers->size()))
        description->set_text(modifiers->at(curSelected).get("desc").toString());
}

// Null for a row out of range or an element that is no sprite, so callers test the pointer instead
// of the index.
FlxSprite* ModifierState::checkmarkAt(int32_t row) const {
    return row >= 0 && row < int32_t(checkmarks->size())
               ? dynamic_cast<FlxSprite*>(checkmarks->at(row).asObject())
               : nullptr;
}

NumberDisplay* ModifierState::displayAt(int32_t row) const {
    return row >= 0 && row < int32_t(numberdisplays->size())
               ? dynamic_cast<NumberDisplay*>(numberdisplays->at(row).asObject())
               : nullptr;
}

// Checks nothing itself: the caller must know that the row has a display and that its entry is a
// record. The amount is read back from the display, so the table stores exactly what is shown.
void ModifierState::stepAndStore(int32_t row, bool increase) {
    NumberDisplay* display = displayAt(row);
    display->changeAmount(increase);
    modifiers->at(row).asRecord()->set("amount", display->value);
}

void ModifierState::changeAmount(bool increase) {
    NumberDisplay* display = displayAt(curSelected);
    if (!display || !display->visible || !modifiers->at(curSelected).asRecord()) return;
    stepAndStore(curSelected, increase);
    // The entry is on exactly while its amount differs from the default.
    bool atDefault = display->value == display->useDefaultValue;
    bool on = modifiers->at(curSelected).get("value").truthy();
    // Equal means the flag is out of step with the amount: off but moved away from the default, or
    // on but back at it. With a default of 1, stepping to 1.5 switches the entry on and stepping
    // back to 1 switches it off.
    if (atDefault == on) toggleModifier(curSelected);
    // Still needed when nothing was toggled, because the number of steps has changed.
    calculateMultiplier();
}

void ModifierState::toggleSelection() {
    if (!modifiers || curSelected >= int32_t(modifiers->size())) return;
    std::string name = modifiers->at(curSelected).get("internName").toString();
    // This entry cannot be toggled by the accept key.
    if (name == "antijank") return;
    if (name == "charselect")
        chooseCharacter();
    else if (name == "play")
        play();
    else
        toggleModifier(curSelected);
}

// Flips one entry and keeps its mark, stored flag and amount in agreement. The checkmark's
// visibility is the state being flipped; the entry's value is written from it afterwards.
void ModifierState::toggleModifier(int32_t row) {
    FlxSprite* mark = checkmarkAt(row);
    auto* entry = modifiers->at(row).asRecord();
    if (!mark || !entry) return;
    mark->visible = !mark->visible;
    // Conflicts go off whether this entry goes on or off; their amounts stay as they were.
    if (auto* conflicts = entry->get("conflicts").asArray()) {
        for (const rt::Value& name : conflicts->items()) {
            int32_t other = conflictRow(*modifiers, name.toString());
            if (FlxSprite* otherMark = checkmarkAt(other)) otherMark->visible = false;
            if (auto* otherEntry = modifiers->at(other).asRecord()) otherEntry->set("value", false);
        }
    }
    // Read after the conflicts are cleared, so the stored flag matches the mark as it finally
    // stands.
    bool on = mark->visible;
    entry->set("value", on);
    NumberDisplay* display = displayAt(row);
    bool adjustable = entry->has("amount");
    // Switching on at the default amount takes one step up, since zero steps would add nothing to
    // the multiplier. When changeAmount() makes the call the display has already left its default,
    // so no second step follows.
    if (on && adjustable && display && display->value == display->useDefaultValue) {
        stepAndStore(row, true);
    } else if (!on && display) {
        // Switching off returns the display to its default, and the entry's amount has to follow,
        // or the table would keep the old one.
        display->resetValues();
        if (adjustable) entry->set("amount", display->value);
    }
    calculateMultiplier();
}

void ModifierState::calculateMultiplier() {
    recalculateMultiplier();
    // The text exists only once create() has run, while scripts can call this method at any time.
    if (multiTxt) multiTxt->set_text(multiplierText());
}

void ModifierState::leave() {
    // isStoryMode decides which menu comes next, so it has to be right before leaving. If that
    // state is not found, this screen stays open.
    if (auto menu = StateByName::find(screenName, isStoryMode ? "StoryMenuState" : "FreeplayState"))
        LoadingState::loadAndSwitchState(menu);
}

void ModifierState::play() {
    auto playState = StateByName::find(screenName, "PlayState");
    // Looked up before the music stops, so a missing state leaves the menu running with its music.
    if (!playState) return;
    if (FlxG::sound && FlxG::sound->get_music()) FlxG::sound->get_music()->stop();
    LoadingState::loadAndSwitchState(playState);
}

void ModifierState::chooseCharacter() {
    // Without a chart the chooser starts from its own default character.
    rt::Value player = PlayedChart::song.get("player1");
    std::vector<rt::Value> args;
    if (player.isString()) args.push_back(player);
    if (auto chooser = StateByName::find(screenName, "ChooseCharState", args))
        LoadingState::loadAndSwitchState(chooser);
}

// Scripts can replace the static table through these bindings, which is why methods above check
// modifiers for null and compare row numbers with its size.
RT_REFLECT(ModifierState, "ModifierState", "ModifierState") {
    b.parent<MusicBeatState>()
        .ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .staticField("modifiers", &ModifierState::modifiers)
        .staticField("isStoryMode", &ModifierState::isStoryMode)
        .staticField("scoreMultiplier", &ModifierState::scoreMultiplier)
        .staticField("namedModifiers", &ModifierState::namedModifiers)
        .staticMethod("init", &ModifierState::init)
        .staticMethod("recalculateMultiplier", &ModifierState::recalculateMultiplier)
        .staticMethod("multiplierText", &ModifierState::multiplierText)
        .field("grpAlphabet", &ModifierState::grpAlphabet)
        .field("curSelected", &ModifierState::curSelected)
        .field("checkmarks", &ModifierState::checkmarks)
        .field("numberdisplays", &ModifierState::numberdisplays)
        .field("multiTxt", &ModifierState::multiTxt)
        .field("description", &ModifierState::description)
        .method("update", &ModifierState::update)
        .method("create", &ModifierState::create)
        .method("changeSelection", &ModifierState::changeSelection, {0})
        .method("changeAmount", &ModifierState::changeAmount, {false})
        .method("toggleSelection", &ModifierState::toggleSelection)
        .method("calculateMultiplier", &ModifierState::calculateMultiplier);
}
