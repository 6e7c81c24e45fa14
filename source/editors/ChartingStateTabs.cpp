#include "source/editors/ChartingState.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/scene/FlxCamera.h"
#include "engine/ui/FlxButton.h"
#include "engine/ui/UISkin.h"
#include "runtime/Log.h"
#include "runtime/NumberText.h"
#include "source/core/NativeCallback.h"
#include "source/editors/ChartTiming.h"
#include "source/editors/EditorChart.h"
#include "source/editors/NoteTypes.h"
#include "source/editors/SectionEdits.h"
#include "source/rules/Conductor.h"
#include "source/rules/LowerCase.h"
#include "source/rules/SectionRecord.h"

#include <algorithm>
#include <cmath>

namespace {

// getEvent recognises a box by its label, so rewording a label there cuts the box off from its
// handler. The name is the chart key for the four song flags, and is empty where a callback does
// the work.
rt::Ref<FlxUICheckBox> checkBox(FlxUI& tab, double x, double y, const std::string& label,
                                const std::string& name, bool checked, int32_t labelWidth = 100) {
    auto box = rt::make<FlxUICheckBox>(x, y, rt::Value(), rt::Value(), label, labelWidth);
    box->name = name;
    box->set_checked(checked);
    tab.add(box.get());
    return box;
}

// The name is what getEvent matches. The copy distance has an empty one, so its changes match no
// branch and its value is read when the copy button is pressed.
rt::Ref<FlxUINumericStepper> stepper(FlxUI& tab, double x, double y, double step, double value, double min,
                                     double max, int32_t decimals, const std::string& name) {
    auto s = rt::make<FlxUINumericStepper>(x, y, step, value, min, max, decimals);
    s->name = name;
    tab.add(s.get());
    return s;
}

// The action receives the editor as an argument instead of capturing it, so a button in the
// editor's own panel holds no owning reference back to it.
template <class F>
rt::Ref<FlxButton> button(FlxUI& tab, ChartingState& editor, double x, double y, const std::string& label,
                          F action) {
    auto b = rt::make<FlxButton>(x, y, label, weakCallback(editor, "ChartingState.button", action));
    tab.add(b.get());
    return b;
}

// The menu shows a group under the tab that bears the same name.
rt::Ref<FlxUI> tabGroup(FlxUITabMenu& menu, const char* name) {
    auto tab = rt::make<FlxUI>(rt::Value(), &menu);
    tab->name = name;
    return tab;
}

// The text is the value's toString, the same form copyText compares against, so a field nobody
// touches writes nothing back into the chart.
rt::Ref<FlxUIInputText> field(FlxUI& tab, double x, double y, const rt::Value& text) {
    auto f = rt::make<FlxUIInputText>(x, y, 70, text.toString(), 8);
    tab.add(f.get());
    return f;
}

constexpr int32_t copyWidth = 98;

// A note's alt entry may be a bool, set by the check box, or a number, set by the stepper. True
// counts as 1, and false, null or anything else that is no number as 0.
double valueOf(const rt::Value& v) {
    return v.isBool() ? (v.asBool() ? 1 : 0) : v.isNumber() ? v.asFloat() : 0;
}

// What a stepper shows for a value the chart lacks or holds as no number.
double shown(const rt::Value& v, double otherwise) {
    return v.isNumber() && std::isfinite(v.asFloat()) ? v.asFloat() : otherwise;
}

} // namespace

void ChartingState::addSongUI() {
    auto tab = tabGroup(*UI_box, "Song");
    typingShit = field(*tab, 10, 10, song().get("song"));
    auto voices = checkBox(*tab, 10, 25, "Has voice track", "", song().get("needsVoices").truthy());
    // The box calls this itself, so it is alive whenever the callback runs.
    voices->callback = weakCallback(*this, "ChartingState.voices", [box = voices.get()](ChartingState& s) {
        s.song().set("needsVoices", box->get_checked());
        RT_LOG("CHECKED!");
    });
    // Its label is the longest: on one line it stays clear of "Is Moody" below it.
    auto mute = checkBox(*tab, 10, 200, "Mute Instrumental (in editor)", "", false, 200);
    // This mutes the music object only: the voices go on sounding, and nothing is written to the
    // chart.
    mute->callback = weakCallback(*mute, "ChartingState.mute", [](FlxUICheckBox& box) {
        if (FlxSound* music = FlxG::sound->get_music()) music->set_volume(box.get_checked() ? 0 : 1);
    });
    checkBox(*tab, 10, 220, "Is Moody", "isMoody", song().get("isMoody").truthy());
    checkBox(*tab, 10, 280, "Is Spooky", "isSpooky", song().get("isSpooky").truthy());
    checkBox(*tab, 10, 250, "Is Hey", "isHey", song().get("isHey").truthy());
    checkBox(*tab, 100, 250, "Is Cheer", "isCheer", song().get("isCheer").truthy());
    auto save = button(*tab, *this, 110, 8, "Save", [](ChartingState& s) { s.saveLevel(); });
    // The group stands at (0, 0) until the menu takes it, so these positions are the tab's own.
    auto audio = button(*tab, *this, save->x + save->width + 10, save->y, "Reload Audio",
                        [](ChartingState& s) { s.loadSong(s._song.get("song").toString()); });
    auto json = button(*tab, *this, audio->x, save->y + 30, "Reload JSON",
                       [](ChartingState& s) { s.loadJson(lowerCase(s._song.get("song").toString())); });
    button(*tab, *this, json->x, json->y + 30, "load autosave", [](ChartingState& s) { s.loadAutosave(); });
    stepper(*tab, 10, 65, 1, 1, 1, 339, 0, "song_bpm")->set_value(Conductor::bpm);
    stepper(*tab, 10, 80, 0.1, 1, 0.1, 10, 1, "song_speed")->set_value(shown(song().get("speed"), 1));
    UI_box->addGroup(tab.get());
    // The camera follows the strum line down the grid, so the panel needs a scroll factor of 0 to
    // stay in place on screen.
    UI_box->scrollFactor->set(0, 0);
    FlxG::camera->follow(strumLine.get(), rt::Value(), NAN);
}

void ChartingState::addSectionUI() {
    auto tab = tabGroup(*UI_box, "Section");
    stepperLength = stepper(*tab, 10, 10, 4, 0, 0, 999, 0, "section_length");
    stepperLength->set_value(sectionLength());
    stepperSectionBPM = stepper(*tab, 10, 80, 1, 0, 0, 999, 0, "section_bpm");
    stepperSectionBPM->set_value(Conductor::bpm);
    copyDistance_ = stepper(*tab, 110, 130, 1, 1, -999, 999, 0, "");
    check_mustHitSection = checkBox(*tab, 10, 30, "Must hit section", "check_mustHit", true);
    stepperAltAnim = stepper(*tab, 10, 200, 1, 0, 0, 999, 0, "alt_anim_number");
    check_changeBPM = checkBox(*tab, 10, 60, "Change BPM", "check_changeBPM", false);
    auto copy = button(*tab, *this, 10, 130, "Copy last section", [](ChartingState& s) {
        s.copySection(int32_t(std::trunc(s.copyDistance_->get_value())));
    });
    // Wide enough for its label on one line, short of the copy distance beside it.
    copy->setLook(UISkin::button(copyWidth, FlxButton::DEFAULT_HEIGHT), copyWidth, FlxButton::DEFAULT_HEIGHT);
    button(*tab, *this, 10, 150, "Clear", [](ChartingState& s) { s.clearSection(); });
    button(*tab, *this, 10, 170, "Swap section", [](ChartingState& s) { s.swapSection(); });
    UI_box->addGroup(tab.get());
}

void ChartingState::addNoteUI() {
    auto tab = tabGroup(*UI_box, "Note");
    const double step = Conductor::stepCrochet;
    // Sustains go in half steps up to 16 steps: at 125 ms a step that is 62.5 ms a click and at
    // most 2000 ms.
    stepperSusLength = stepper(*tab, 10, 10, step / 2, 0, 0, step * 16, 0, "note_susLength");
    // The stepper applies its value as it changes; the button is only where authors look for it.
    auto apply = rt::make<FlxButton>(100, 10, "Apply");
    tab->add(apply.get());
    isAltNoteCheck = checkBox(*tab, 10, 100, "Alt Anim Note", "isAltNote", false);
    stepperAltNote = stepper(*tab, 10, 200, 1, 0, 0, 999, 0, "alt_anim_note");
    UI_box->addGroup(tab.get());
}

void ChartingState::addCharUI() {
    auto tab = tabGroup(*UI_box, "Char");
    // The slots hold references to the editor's own members, so filling a slot's field or label
    // fills the member. copyFieldsIntoChart later reads the fields through those members.
    struct Slot {
        rt::Ref<FlxUIInputText>& field;
        rt::Ref<FlxText>& label;
        double x, y;
        const char* key;
        const char* text;
    };
    Slot slots[] = {{uiTextField, uiText, 10, 140, "uiType", "UI"},
                    {cutsceneTextField, cutsceneText, 120, 140, "cutsceneType", "Cutscene"},
                    {stageTextField, stageText, 120, 120, "stage", "Stage"},
                    {gfTextField, gfText, 10, 120, "gf", "GF"},
                    {player1TextField, playerText, 10, 100, "player1", "Player"},
                    {player2TextField, enemyText, 120, 100, "player2", "Enemy"}};
    for (Slot& slot : slots) {
        // The label starts 70 pixels to the right, which is the width field gives its input.
        slot.label = rt::make<FlxText>(slot.x + 70, slot.y, 0, slot.text, 8);
        tab->add(slot.label.get());
    }
    // The inputs are added after all the labels, so they are drawn above them.
    for (Slot& slot : slots) {
        slot.field = field(*tab, slot.x, slot.y, song().get(slot.key));
    }
    UI_box->addGroup(tab.get());
}

// A check box event is matched by label and ends there, and anything else must be a stepper's
// change event. Section edits are skipped when there is no current section record, and note edits
// when no note is selected.
void ChartingState::getEvent(const std::string& id, rt::Object* sender, rt::Value, rt::Value) {
    rt::Value current = section();
    rt::Record* sec = current.asRecord();
    if (id == FlxUICheckBox::CLICK_EVENT) {
        auto* box = dynamic_cast<FlxUICheckBox*>(sender);
        if (!box) return;
        const std::string label = box->get_text();
        const bool on = box->get_checked();
        if (label == "Alt Anim Note") {
            // Entry 3 of a note is its alt animation and entry 2 its sustain. The refresh
            // afterwards keeps the two alt widgets in agreement: ticking the box makes the stepper
            // show 1.
            if (rt::Array* note = curSelectedNote.asArray()) note->set(3, on);
            updateNoteUI();
        } else if (label == "Change BPM") {
            if (sec) sec->set("changeBPM", on);
        } else if (label == "Is Cheer" || label == "Is Hey" || label == "Is Moody" || label == "Is Spooky") {
            // The box's name is the chart key here, such as "isHey" for "Is Hey".
            song().set(box->name, on);
        } else if (label == "Must hit section") {
            if (sec) sec->set("mustHitSection", on);
            updateHeads();
        }
        return;
    }
    auto* step = dynamic_cast<FlxUINumericStepper*>(sender);
    if (id != FlxUINumericStepper::CHANGE_EVENT || !step) return;
    const std::string& name = step->name;
    const double v = step->get_value();
    if (name == "section_length") {
        // The length is stored as a whole number, and the grid is redrawn because its active rows
        // depend on it.
        if (sec) sec->set("lengthInSteps", int32_t(std::trunc(v)));
        updateGrid();
    } else if (name == "song_speed") {
        song().set("speed", v);
    } else if (name == "song_bpm") {
        tempBpm = v;
        Conductor::mapBPMChanges(_song);
        Conductor::changeBPM(v);
    } else if (name == "note_susLength") {
        if (rt::Array* note = curSelectedNote.asArray()) note->set(2, EditorChart::number(note->at(2), v));
        updateGrid();
    } else if (name == "section_bpm") {
        if (sec) sec->set("bpm", EditorChart::number(sec->get("bpm"), v));
        updateGrid();
    } else if (name == "alt_anim_number") {
        if (sec) sec->set("altAnimNum", int32_t(std::trunc(v)));
    } else if (name == "alt_anim_note") {
        if (rt::Array* note = curSelectedNote.asArray()) note->set(3, EditorChart::number(rt::Value(), v));
        updateNoteUI();
    }
}

void ChartingState::copySection(int32_t distance) {
    int32_t destination = curSection;
    // This check has to come first, because the section indexes used below rest on it.
    if (auto refusal =
            SectionEdits::copyRefusal(curSection, distance, EditorChart::sectionCount(song()), destination)) {
        RT_LOG("Copy last section: " + *refusal + "; nothing copied");
        return;
    }
    rt::Array* sections = song().get("notes").asArray();
    rt::Value target = sections->at(destination);
    rt::Array* into = target.get("sectionNotes").asArray();
    rt::Array* from = sections->at(destination - distance).get("sectionNotes").asArray();
    if (!into || !from) return;
    // Copied notes are moved by the distance in sections, using the target's length: from section
    // 3 to section 5 at 16 steps of 125 ms, each lands 2 * 16 * 125 = 4000 ms later. A negative
    // distance gives a negative shift, for notes taken from a later section.
    const double shift = Conductor::stepCrochet * (double(distance) * SectionRecord(target).lengthInSteps());
    // The loop runs over a copy of the list, because source and target would be the same array at
    // distance 0, and pushing into a list while walking it can invalidate the iterators.
    for (const rt::Value& entry : std::vector<rt::Value>(from->items()))
        into->push(rt::Value(SectionEdits::shiftedCopy(entry, shift)));
    updateGrid();
}

void ChartingState::clearSection() {
    // The section gets a new array, so code that still holds the old one does not see the notes
    // vanish.
    if (rt::Record* sec = section().asRecord()) sec->set("sectionNotes", rt::make<rt::Array>());
    updateGrid();
}

void ChartingState::swapSection() {
    if (rt::Array* notes = sectionNotes()) SectionEdits::swap(*notes);
    updateGrid();
}

// Goes back to the start of the section, or to time 0 and section 0 with songBeginning. The order
// matters: the voices follow only after the last set_time, and the closing grid and tab updates
// run once curSection is final.
void ChartingState::resetSection(bool songBeginning) {
    updateGrid();
    pauseAudio();
    FlxSound* music = FlxG::sound->get_music();
    music->set_time(sectionStartTime());
    if (songBeginning) {
        music->set_time(0);
        curSection = 0;
    }
    followVoices();
    updateCurStep();
    updateGrid();
    updateSectionUI();
}

void ChartingState::changeKeyType(int32_t change) {
    noteType = NoteTypes::moved(noteType, change);
    noteTypeText->set_text(NoteTypes::label(noteType));
}

void ChartingState::changeNoteSustain(double value) {
    rt::Array* note = curSelectedNote.asArray();
    // An entry whose sustain is null is left as it is.
    if (note && !note->at(2).isNull()) {
        // A sustain that is no number counts as none, so E gives it a length again.
        const double old = std::isfinite(note->at(2).asFloat()) ? note->at(2).asFloat() : 0;
        // No hold outlasts the chart, so E held down cannot grow one without end.
        const double longest =
            std::max(ChartTiming::sectionStartTime(_song, EditorChart::sectionCount(song())),
                     FlxG::sound->get_music() ? FlxG::sound->get_music()->get_length() : 0);
        // The result stays between 0 and longest: shortening a 50 ms sustain by a 125 ms step
        // gives 0, not -75.
        note->set(2, EditorChart::number(note->at(2), std::clamp(old + value, 0.0, longest)));
    }
    updateNoteUI();
    updateGrid();
}

// With no note selected the widgets keep what they last showed. Otherwise both alt widgets are set
// from entry 3: a 3 ticks the box and shows 3, true ticks it and shows 1, and null unticks it and
// shows 0.
void ChartingState::updateNoteUI() {
    rt::Array* note = curSelectedNote.asArray();
    if (!note) return;
    stepperSusLength->set_value(shown(note->at(2), 0));
    rt::Value alt = note->at(3);
    isAltNoteCheck->set_checked(!alt.isNull() && rt::floatToInt(valueOf(alt)) != 0);
    stepperAltNote->set_value(valueOf(alt));
}

// Brings the Section tab in line with the current section. Where the section has no number of its
// own, the alt animation shows 0 and the BPM shows the conductor's current one.
void ChartingState::updateSectionUI() {
    rt::Value current = section();
    stepperLength->set_value(SectionRecord(current).lengthInSteps());
    check_mustHitSection->set_checked(current.get("mustHitSection").truthy());
    check_changeBPM->set_checked(SectionRecord(current).changeBPM());
    stepperAltAnim->set_value(shown(current.get("altAnimNum"), 0));
    stepperSectionBPM->set_value(shown(current.get("bpm"), Conductor::bpm));
    updateHeads();
}
