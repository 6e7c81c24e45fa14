/*
 * Runs the chart editor screen, showing and editing one section of the chart held in _song.
 * curSection selects that section, and section, sectionNotes and sectionLength look it up again on
 * each call. Edits change the section's note array first and then call updateGrid, which throws
 * away the note sprites and builds new ones from the data. updateGrid also sets the Conductor to
 * the section's tempo, which the conversions between pixels and time depend on. create has to
 * prepare the chart and settle curSection before the first updateGrid.
 */
#include "source/editors/ChartingState.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/input/FlxMouse.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxGridOverlay.h"
#include "runtime/Log.h"
#include "runtime/LogOnce.h"
#include "runtime/NumberText.h"
#include "source/editors/ChartTiming.h"
#include "source/editors/EditorChart.h"
#include "source/editors/EditorKeys.h"
#include "source/editors/EdtNote.h"
#include "source/editors/EdtNoteSheet.h"
#include "source/editors/NoteTypes.h"
#include "source/editors/SectionEdits.h"
#include "source/play/PlayState.h"
#include "source/rules/Conductor.h"
#include "source/rules/SectionRecord.h"

#include <cmath>

// Static, so it outlives the screen object and tells the next create which section to open.
int32_t ChartingState::lastSection = 0;
// Good for one visit: create moves it to source_ and clears it, so a chart from elsewhere is not
// reported under an old name.
std::string ChartingState::chartSource;

namespace {

constexpr int32_t black = int32_t(0xFF000000);
constexpr int32_t panelWidth = 300, panelHeight = 400, panelTop = 20;
// The icons' box is the unscaled cell, so at this y the scaled face ends just above the grid.
constexpr double iconY = -100;

// Takes every member out of the group, first to last, and frees it.
void empty(FlxTypedGroup& group) {
    // The group is emptied before anything is destroyed, so it never holds a destroyed sprite.
    for (auto& member : group.members.takeAll())
        if (member) member->destroy();
}

rt::Value tabs() {
    auto list = rt::make<rt::Array>();
    for (const char* name : {"Song", "Section", "Note", "Char"})
        list->push(rt::Value(rt::Record::of({{"name", name}, {"label", name}})));
    return rt::Value(list);
}

} // namespace

void ChartingState::create() {
    curSection = lastSection;
    // Eight columns, split by the divider below into four for each side.
    gridBG = FlxGridOverlay::create(GRID_SIZE, GRID_SIZE, GRID_SIZE * 8, GRID_SIZE * ChartTiming::gridRows);
    add(gridBG.get());
    leftIcon = rt::make<HealthIcon>(rt::Value("bf"));
    rightIcon = rt::make<HealthIcon>(rt::Value("dad"));
    for (HealthIcon* icon : {leftIcon.get(), rightIcon.get()}) {
        icon->setGraphicSize(0, 45);
        icon->scrollFactor->set(1, 1);
        add(icon);
    }
    leftIcon->setPosition(0, iconY);
    rightIcon->setPosition(gridBG->width / 2, iconY);
    auto divider = rt::make<FlxSprite>(gridBG->x + gridBG->width / 2);
    divider->makeGraphic(2, int32_t(gridBG->height), black);
    add(divider.get());
    // Made here because updateGrid below fills them, but added to the screen near the end, so the
    // notes draw over what was added earlier.
    curRenderedNotes = rt::make<FlxTypedGroup>();
    curRenderedSustains = rt::make<FlxTypedGroup>();

    if (PlayState::SONG.asRecord()) {
        _song = PlayState::SONG;
    } else {
        // A null SONG opens the default chart silently; a value of some other wrong kind is logged
        // first.
        if (!PlayState::SONG.isNull()) RT_LOG("the current chart is not a record; opening the default chart");
        _song = rt::Value(EditorChart::defaultChart());
        chartSource = "the default chart";
    }
    // Named by the load that brought it in; a chart from elsewhere by its song's name.
    source_ = chartSource.empty() ? "chart " + song().get("song").toString() : chartSource;
    chartSource.clear();
    EditorChart::prepare(song(), source_);
    if (FlxG::mouse) FlxG::mouse->set_visible(true);
    rt::Value bpm = song().get("bpm");
    tempBpm = bpm.isNumber() ? bpm.asFloat() : 150;
    // The order counts: the empty section must exist before openingSection picks one, and
    // curSection must be settled before updateGrid draws it.
    if (EditorChart::needsEmptySection(song())) addSection();
    curSection = EditorChart::openingSection(curSection, song());
    // Each visit decodes the note sheet once, so a changed sheet shows on the next opening.
    EdtNoteSheet::reset();
    updateGrid();
    loadSong(song().get("song").toString());
    Conductor::changeBPM(song().get("bpm").asFloat());
    Conductor::mapBPMChanges(_song);

    bpmTxt = rt::make<FlxText>(1000, 50, 0, "", 16);
    bpmTxt->scrollFactor->set(0, 0);
    add(bpmTxt.get());
    strumLine = rt::make<FlxSprite>(0, 50);
    strumLine->makeGraphic(FlxG::width / 2, 4);
    add(strumLine.get());
    dummyArrow = rt::make<FlxSprite>();
    dummyArrow->makeGraphic(GRID_SIZE, GRID_SIZE);
    add(dummyArrow.get());
    UI_box = rt::make<FlxUITabMenu>(rt::Value(), tabs(), true);
    UI_box->resize(panelWidth, panelHeight);
    UI_box->setPosition(FlxG::width / 2, panelTop);
    add(UI_box.get());
    noteTypeText = rt::make<FlxText>(FlxG::width / 2, 0, 0, NoteTypes::label(noteType), 16);
    // Set after construction because the text's height is needed to rest it on the window's bottom
    // edge.
    noteTypeText->y = FlxG::height - noteTypeText->height;
    noteTypeText->scrollFactor->set(0, 0);
    add(noteTypeText.get());
    // Fills the right half below the panel: in a window 1280 wide it starts at x 640, y 430 and
    // wraps at 620.
    messageText =
        rt::make<FlxText>(FlxG::width / 2, panelTop + panelHeight + 10, FlxG::width / 2 - 20, "", 16);
    messageText->scrollFactor->set(0, 0);
    add(messageText.get());

    addSongUI();
    addSectionUI();
    addNoteUI();
    addCharUI();
    add(curRenderedNotes.get());
    add(curRenderedSustains.get());
    MusicBeatState::create();
}

rt::Value ChartingState::section() const {
    // Looked up on each call and not kept, so the result follows curSection and any change to the
    // array. Without a notes array it is a null value.
    rt::Array* notes = song().get("notes").asArray();
    return notes ? notes->at(curSection) : rt::Value();
}

rt::Array* ChartingState::sectionNotes() const {
    return section().get("sectionNotes").asArray();
}

int32_t ChartingState::sectionLength() const {
    return SectionRecord(section()).lengthInSteps();
}

double ChartingState::getYfromStrum(double strumTime) const {
    return gridBG->y + ChartTiming::yFromStrum(strumTime, Conductor::stepCrochet);
}

// The inverse of getYfromStrum. The result counts from the section's start, so addNote adds
// sectionStartTime to get a time in the song.
double ChartingState::getStrumTime(double yPos) const {
    return ChartTiming::strumFromY(yPos - gridBG->y, Conductor::stepCrochet);
}

double ChartingState::sectionStartTime() const {
    return ChartTiming::sectionStartTime(_song, curSection);
}

// Counts steps from the last tempo change before the music's position. With a change at step 64
// and 8000 ms, 125 ms per step and the music at 8300, curStep is 64 + floor(2.4) = 66. Without
// music the time is 0.
int32_t ChartingState::recalculateSteps() {
    double time = FlxG::sound && FlxG::sound->get_music() ? FlxG::sound->get_music()->get_time() : 0;
    int32_t stepTime = 0;
    double songTime = 0;
    // The last match wins, so the map has to be in time order. A change exactly at the current
    // time does not count yet.
    for (const rt::Value& change : Conductor::bpmChangeMap->items())
        if (change.get("songTime").asFloat() < time) {
            stepTime = change.get("stepTime").asInt();
            songTime = change.get("songTime").asFloat();
        }
    curStep = stepTime + int32_t(std::floor((time - songTime) / Conductor::stepCrochet));
    updateBeat();
    return curStep;
}

// Appends at the chart's end wherever curSection is, and gives the new section the song's own bpm.
// The song must already have a notes array.
void ChartingState::addSection(int32_t lengthInSteps) {
    song().get("notes").asArray()->push(rt::Value(EditorChart::newSection(lengthInSteps, song().get("bpm"))));
}

void ChartingState::changeSection(int32_t sec, bool updateMusic) {
    RT_LOG("changing section" + std::to_string(sec));
    // An index outside the chart changes nothing, which keeps curSection on an existing section.
    if (sec < 0 || sec >= EditorChart::sectionCount(song())) return;
    curSection = sec;
    updateGrid();
    // The seek target comes from sectionStartTime, which reads curSection, so this has to follow
    // the assignment above. Audio is paused before the seek, and the voices and step are brought
    // up to date after it.
    if (updateMusic) {
        pauseAudio();
        if (FlxSound* music = FlxG::sound->get_music()) music->set_time(sectionStartTime());
        followVoices();
        updateCurStep();
    }
    updateSectionUI();
}

// Destroys the sprites of the previous drawing, so an EdtNote from before this call must not be
// used after it; deleteNote and selectNote read theirs beforehand.
void ChartingState::updateGrid() {
    empty(*curRenderedNotes);
    empty(*curRenderedSustains);
    // Comes before drawing because stepCrochet, passed to each entry below, follows from this
    // tempo.
    Conductor::changeBPM(ChartTiming::sectionTempo(_song, curSection));
    rt::Array* notes = sectionNotes();
    if (!notes) return;
    // Worked out once for all notes, since it walks through every earlier section.
    const double start = sectionStartTime();
    for (size_t i = 0; i < notes->size(); ++i)
        drawEntry(notes->items()[i], i, start, Conductor::stepCrochet);
}

// Reads an entry by position: 0 is the time, 1 the note data, 2 the hold length, and 4 is handed
// to EdtNote. An entry that cannot be drawn is reported by its index and left as it is in the
// chart.
void ChartingState::drawEntry(const rt::Value& entry, size_t index, double start, double stepCrochet) {
    rt::Array* note = entry.asArray();
    if (!note) return undrawable(index, "not a note entry");
    double time = note->at(0).isNumber() ? note->at(0).asFloat() : 0;
    // Null note data counts as 0, while anything else that noteData cannot turn into a number is
    // refused below.
    std::optional<int32_t> data =
        note->at(1).isNull() ? std::optional<int32_t>(0) : SectionEdits::noteData(entry);
    if (!data) return undrawable(index, "its note data is not a number");
    if (*data < 0) return undrawable(index, "its note data " + std::to_string(*data) + " is below 0");
    std::optional<double> y = ChartTiming::rowY(time, start, stepCrochet, sectionLength());
    // A section without steps has no rows to draw in.
    if (!y) return;
    auto sprite = rt::make<EdtNote>(time, *data, note->at(4));
    rt::Value sustain = note->at(2);
    double length = sustain.isNumber() ? sustain.asFloat() : 0;
    sprite->sustainLength = length;
    sprite->setGraphicSize(GRID_SIZE, GRID_SIZE);
    sprite->updateHitbox();
    sprite->x = std::floor(SectionEdits::column(*data) * GRID_SIZE);
    sprite->y = gridBG->y + *y;
    curRenderedNotes->add(sprite.get());
    // The note itself is in the group by now, so a bad length costs only the bar. The negated
    // comparison also catches NaN, for which length < 0 would be false.
    if (!(length >= 0) || !std::isfinite(length))
        return undrawable(index, "its sustain length " + rt::floatToString(length) + " is not 0 or more");
    if (length <= 0) return;
    // Starts at the middle of the cell's width, one cell below the note's top edge, so it hangs
    // under the note.
    auto bar = rt::make<FlxSprite>(sprite->x + GRID_SIZE / 2, sprite->y + GRID_SIZE);
    // A hold longer than the grid shows is drawn to the grid's height: an image has a size limit.
    bar->makeGraphic(
        8, rt::floatToInt(std::min(ChartTiming::sustainHeight(length, stepCrochet), gridBG->height)));
    curRenderedSustains->add(bar.get());
}

void ChartingState::tell(const std::string& what) {
    RT_LOG(what);
    // messageText is made late in create, so an earlier message reaches only the log.
    if (messageText) messageText->set_text(what);
}

void ChartingState::undrawable(size_t index, const std::string& why) {
    std::string line = "section " + std::to_string(curSection) + ", note " + std::to_string(index) + ": " +
                       why + "; not drawn";
    // The source is part of the text that LogOnce compares, so the same section and note in
    // another chart is still reported.
    line = source_ + ": " + line;
    // updateGrid redraws after every edit and would repeat the line each time.
    if (rt::LogOnce::first(line)) RT_LOG(line);
}

void ChartingState::addNote() {
    // dummyArrow's row gives the time within the section: a row at 500 ms in a section starting at
    // 4000 makes a strum of 4500.
    const double strum = getStrumTime(dummyArrow->y) + sectionStartTime();
    const int32_t column = int32_t(std::floor(FlxG::mouse->x / GRID_SIZE));
    const int32_t data = column + NoteTypes::kindOffset(noteType);
    rt::Array* notes = sectionNotes();
    if (!notes) return;
    auto entry = SectionEdits::placed(strum, data, useLiftNote);
    notes->push(rt::Value(entry));
    // The entry under the mouse becomes the selection, even when CONTROL adds its twin at the same
    // time.
    curSelectedNote = rt::Value(entry);
    if (EditorKeys::held(EditorKeys::control))
        notes->push(rt::Value(SectionEdits::placed(strum, SectionEdits::twinData(data), useLiftNote)));
    RT_LOG(rt::floatToString(strum));
    RT_LOG(std::to_string(curSection));
    updateGrid();
    updateNoteUI();
    // Saved last, so the autosave already contains the new note.
    autosaveSong();
}

void ChartingState::deleteNote(EdtNote* note) {
    rt::Array* notes = sectionNotes();
    if (!note || !notes) return;
    std::vector<size_t> found = SectionEdits::matching(*notes, note->strumTime, note->noteData);
    // Erases from the back so the remaining positions stay right: with matches at 2 and 5, erasing
    // 2 first would move the other to 4.
    for (auto i = found.rbegin(); i != found.rend(); ++i)
        notes->items().erase(notes->items().begin() + long(*i));
    updateGrid();
}

void ChartingState::selectNote(EdtNote* note) {
    rt::Array* notes = sectionNotes();
    if (!note || !notes) return;
    std::vector<size_t> found = SectionEdits::matching(*notes, note->strumTime, note->noteData);
    // Of several equal notes the last is taken, the one drawn last and so lying on top. Without a
    // match the old selection stays.
    if (!found.empty()) curSelectedNote = notes->items()[found.back()];
    updateGrid();
    updateNoteUI();
}

void ChartingState::updateHeads() {
    // A checkbox that does not exist yet counts as unchecked, which puts rightIcon at the left.
    const bool mustHit = check_mustHitSection && check_mustHitSection->get_checked();
    HealthIcon* hitting = mustHit ? leftIcon.get() : rightIcon.get();
    HealthIcon* other = mustHit ? rightIcon.get() : leftIcon.get();
    // Both stand above the grid, the side that must hit the section at its left.
    hitting->setPosition(0, iconY);
    other->setPosition(gridBG->width / 2, iconY);
}

// Gives one element per section in chart order, so an index here is also a section number; without
// a notes array the list is empty.
rt::Ref<rt::Array> ChartingState::getNotes() const {
    auto list = rt::make<rt::Array>();
    if (rt::Array* sections = song().get("notes").asArray())
        for (const rt::Value& s : sections->items())
            list->push(s.get("sectionNotes"));
    return list;
}

RT_REFLECT(ChartingState, "ChartingState", "ChartingState") {
    using T = ChartingState;
    // Values in braces fill in arguments left out by callers by name: addSection without one makes
    // a section of 16 steps.
    b.parent<MusicBeatState>()
        .ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .staticField("lastSection", &T::lastSection)
        .field("UI_box", &T::UI_box)
        .field("curSection", &T::curSection)
        .field("bpmTxt", &T::bpmTxt)
        .field("strumLine", &T::strumLine)
        .field("noteTypeText", &T::noteTypeText)
        .field("GRID_SIZE", &T::GRID_SIZE)
        .field("dummyArrow", &T::dummyArrow)
        .field("curRenderedNotes", &T::curRenderedNotes)
        .field("curRenderedSustains", &T::curRenderedSustains)
        .field("gridBG", &T::gridBG)
        .field("_song", &T::_song)
        .field("noteType", &T::noteType)
        .field("typingShit", &T::typingShit)
        .field("player1TextField", &T::player1TextField)
        .field("player2TextField", &T::player2TextField)
        .field("gfTextField", &T::gfTextField)
        .field("cutsceneTextField", &T::cutsceneTextField)
        .field("uiTextField", &T::uiTextField)
        .field("stageTextField", &T::stageTextField)
        .field("isAltNoteCheck", &T::isAltNoteCheck)
        .field("playerText", &T::playerText)
        .field("gfText", &T::gfText)
        .field("enemyText", &T::enemyText)
        .field("stageText", &T::stageText)
        .field("uiText", &T::uiText)
        .field("cutsceneText", &T::cutsceneText)
        .field("coolText", &T::coolText)
        .field("curSelectedNote", &T::curSelectedNote)
        .field("tempBpm", &T::tempBpm)
        .field("vocals", &T::vocals)
        .field("leftIcon", &T::leftIcon)
        .field("rightIcon", &T::rightIcon)
        .field("useLiftNote", &T::useLiftNote)
        .field("stepperLength", &T::stepperLength)
        .field("stepperAltAnim", &T::stepperAltAnim)
        .field("check_mustHitSection", &T::check_mustHitSection)
        .field("check_changeBPM", &T::check_changeBPM)
        .field("stepperSectionBPM", &T::stepperSectionBPM)
        .field("stepperSusLength", &T::stepperSusLength)
        .field("stepperAltNote", &T::stepperAltNote)
        .field("messageText", &T::messageText)
        .method("update", &T::update)
        .method("create", &T::create)
        .method("getEvent", &T::getEvent)
        .method("getYfromStrum", &T::getYfromStrum)
        .method("getStrumTime", &T::getStrumTime)
        .method("sectionStartTime", &T::sectionStartTime)
        .method("recalculateSteps", &T::recalculateSteps)
        .method("addSection", &T::addSection, {16})
        .method("changeSection", &T::changeSection, {0, true})
        .method("addNote", &T::addNote)
        .method("deleteNote", &T::deleteNote)
        .method("selectNote", &T::selectNote)
        .method("updateGrid", &T::updateGrid)
        .method("updateHeads", &T::updateHeads)
        .method("getNotes", &T::getNotes)
        .method("copySection", &T::copySection, {1})
        .method("clearSection", &T::clearSection)
        .method("swapSection", &T::swapSection)
        .method("resetSection", &T::resetSection, {false})
        .method("changeKeyType", &T::changeKeyType)
        .method("changeNoteSustain", &T::changeNoteSustain)
        .method("updateNoteUI", &T::updateNoteUI)
        .method("updateSectionUI", &T::updateSectionUI)
        .method("saveLevel", &T::saveLevel)
        .method("autosaveSong", &T::autosaveSong)
        .method("loadAutosave", &T::loadAutosave)
        .method("loadJson", &T::loadJson)
        .method("loadSong", &T::loadSong);
}
