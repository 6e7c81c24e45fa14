/*
 * Runs one frame of the editor and turns keys and mouse into edits and playback. The frame first
 * settles the step, the song position and the current section, and only then handles the pointer,
 * clicks and keys, since those act on that section. The music is the clock: the song position is
 * read from it each frame, and the voices are set to its time after a move. An exception ends the
 * rest of that frame but not the editor.
 */
#include "source/editors/ChartingState.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/fx/FlxMath.h"
#include "engine/input/FlxMouse.h"
#include "runtime/Log.h"
#include "runtime/LogOnce.h"
#include "runtime/NumberText.h"
#include "source/editors/ChartTiming.h"
#include "source/editors/EditorChart.h"
#include "source/editors/EditorKeys.h"
#include "source/editors/EdtNote.h"
#include "source/play/PlayState.h"
#include "source/rules/Conductor.h"
#include "source/rules/LoadingState.h"

#include <cmath>

namespace {

using EditorKeys::held;
using EditorKeys::justPressed;
namespace key = EditorKeys;

FlxSound& music() {
    // Opening the editor always leaves a music object, an empty one when the song has none.
    return *FlxG::sound->get_music();
}

// A field's text goes into the chart only when it says something else, so a key that holds a
// number keeps its type until the author changes it.
void copyText(rt::Record& chart, const char* key, FlxUIInputText* field) {
    if (field && chart.get(key).toString() != field->get_text()) chart.set(key, field->get_text());
}

} // namespace

void ChartingState::update(double elapsed) {
    // A step that fails is told on screen and the editor stays open on the chart, so no work is lost.
    try {
        frame(elapsed);
    } catch (const std::exception& e) {
        // A fault that repeats every frame is logged once.
        const std::string line = std::string("Chart editor: ") + e.what() + "; the chart stays open";
        // The whole text is the key, so a different fault still gets its own log line, while the
        // message on screen is set each time.
        if (rt::LogOnce::first(line)) RT_LOG(line);
        if (messageText) messageText->set_text(line);
    }
}

void ChartingState::frame(double elapsed) {
    recalculateSteps();
    // Taking the text out and adding it again makes it the last member, so it is drawn over the
    // grid and notes.
    remove(coolText.get(), true);
    coolText->set_text("curStep: " + std::to_string(curStep));
    coolText->setPosition(1000, 100);
    coolText->scrollFactor->set(0, 0);
    add(coolText.get());
    Conductor::songPosition = music().get_time();
    copyFieldsIntoChart();

    const double step = Conductor::stepCrochet;
    const double span = step * sectionLength();
    // The position wraps within the section: at 125 ms a step and 16 steps the span is 2000 ms, so
    // 2500 ms past the section's start puts the line at 500 ms, four steps down. A section of no
    // length would make fmod return NaN, hence the 0.
    strumLine->y =
        getYfromStrum(span > 0 ? std::fmod(Conductor::songPosition - sectionStartTime(), span) : 0);

    // Section 2 gives way to section 3 once curStep reaches 48 on a beat divisible by 4. When the
    // current section is the last, a new one is added first so there is one to move to. The false
    // asks changeSection not to update the music, which is already playing there.
    if (curBeat % 4 == 0 && curStep >= 16 * (curSection + 1)) {
        RT_LOG(std::to_string(curStep));
        RT_LOG(std::to_string(sectionLength() * (curSection + 1)));
        RT_LOG("DUMBSHIT");
        if (curSection + 1 >= EditorChart::sectionCount(song())) addSection();
        changeSection(curSection + 1, false);
    }
    // The cell follows the pointer first, so a click in the frame of a move lands where it points.
    placeCursor();
    if (FlxG::mouse->get_justPressed()) clickNotes();

    if (justPressed(key::enter)) testPlay();
    // Letters typed into a text field must not edit the chart, so the letter keys wait for this
    // flag. Enter and Tab work either way.
    const bool typing = get_inputFocused();
    if (!typing) {
        if (justPressed(key::e)) changeNoteSustain(step);
        if (justPressed(key::q)) changeNoteSustain(-step);
    }
    if (justPressed(key::tab)) {
        const int32_t count = UI_box->get_numTabs();
        // Going back one tab is done by adding count - 1, because a negative remainder would be no
        // valid index: with 4 tabs, Shift+Tab from tab 0 gives (0 + 3) % 4 = 3.
        const int32_t move = held(key::shift) ? count - 1 : 1;
        UI_box->set_selected_tab((UI_box->get_selected_tab() + move) % count);
    }
    if (!typing) editingKeys(elapsed);
    // The song BPM stepper writes tempBpm, and the chart's own bpm is brought to it here.
    if (song().get("bpm").asFloat() != tempBpm)
        song().set("bpm", EditorChart::number(song().get("bpm"), tempBpm));
    if (!typing) {
        if (justPressed(key::i))
            changeKeyType(-1);
        else if (justPressed(key::o))
            changeKeyType(1);
    }
    bpmTxt->set_text(rt::floatToString(FlxMath::roundDecimal(Conductor::songPosition / 1000, 2)) + " / " +
                     rt::floatToString(FlxMath::roundDecimal(music().get_length() / 1000, 2)) +
                     "\nSection: " + std::to_string(curSection));
    MusicBeatState::update(elapsed);
}

// This runs every frame, so the fields win: a new value for one of these seven keys has to go into
// its field, or the next frame puts the field's text back.
void ChartingState::copyFieldsIntoChart() {
    rt::Record& chart = song();
    copyText(chart, "song", typingShit.get());
    copyText(chart, "player1", player1TextField.get());
    copyText(chart, "player2", player2TextField.get());
    copyText(chart, "gf", gfTextField.get());
    copyText(chart, "stage", stageTextField.get());
    copyText(chart, "cutsceneType", cutsceneTextField.get());
    copyText(chart, "uiType", uiTextField.get());
}

// Control-click selects and a plain click deletes, for each note under the pointer. A note is
// added only when nothing was hit, so one click never deletes and places at once.
void ChartingState::clickNotes() {
    // The sprites under the pointer, taken before any handler rebuilds the grid.
    std::vector<rt::Ref<EdtNote>> hit;
    curRenderedNotes->each<EdtNote>([&](EdtNote& note) {
        if (FlxG::mouse->overlaps(&note, nullptr)) hit.emplace_back(&note);
    });
    for (const auto& note : hit) {
        if (held(key::control)) {
            selectNote(note.get());
        } else {
            RT_LOG("tryin to delete note...");
            deleteNote(note.get());
        }
    }
    if (hit.empty() && overActiveRows()) addNote();
}

// The active height follows the section's length: 16 steps of 40 pixels give 640, and 12 steps
// give 480, so rows below that take no clicks. The edges themselves do not count as inside.
bool ChartingState::overActiveRows() const {
    const double mx = FlxG::mouse->x, my = FlxG::mouse->y;
    return gridBG->x < mx && mx < gridBG->x + gridBG->width && gridBG->y < my &&
           my < gridBG->y + sectionLength() * GRID_SIZE;
}

void ChartingState::placeCursor() {
    if (!overActiveRows()) return;
    const double mx = FlxG::mouse->x, my = FlxG::mouse->y;
    // The column snaps to the grid, so x = 130 becomes floor(3.25) * 40 = 120. Shift leaves y at
    // the pointer, which allows a position between two steps.
    dummyArrow->x = std::floor(mx / GRID_SIZE) * GRID_SIZE;
    dummyArrow->y = held(key::shift) ? my : std::floor(my / GRID_SIZE) * GRID_SIZE;
}

// This also stands for the null check on vocals: the chart must ask for voices and a track must be
// loaded.
bool ChartingState::voicesOn() const {
    return song().get("needsVoices").truthy() && vocals;
}

void ChartingState::pauseAudio() {
    music().pause();
    if (voicesOn()) vocals->pause();
}

void ChartingState::followVoices() {
    if (voicesOn()) vocals->set_time(music().get_time());
}

// Moving always leaves the song paused, and the voices are set last so they take the music's new
// time.
void ChartingState::moveMusic(double ms) {
    pauseAudio();
    music().set_time(music().get_time() + ms);
    followVoices();
}

void ChartingState::editingKeys(double elapsed) {
    const double step = Conductor::stepCrochet;
    if (justPressed(key::space)) {
        if (music().get_playing()) {
            pauseAudio();
        } else {
            // The false means no forced restart, so both tracks go on from where they were paused.
            if (voicesOn()) vocals->play(false, 0);
            music().play(false, 0);
        }
    }
    if (justPressed(key::r)) resetSection(held(key::shift));
    // One wheel notch is 0.4 of a step: at 125 ms a step, scrolling up by 1 moves the song back 50
    // ms.
    if (FlxG::mouse->wheel != 0) moveMusic(-FlxG::mouse->wheel * step * 0.4);
    if (justPressed(key::right) || justPressed(key::d)) changeSection(curSection + 1);
    if (justPressed(key::left) || justPressed(key::a)) changeSection(curSection - 1);
    if (held(key::shift)) {
        if (justPressed(key::w))
            moveMusic(-2 * step);
        else if (justPressed(key::s))
            moveMusic(2 * step);
    } else if (held(key::w)) {
        // elapsed is in seconds, so holding the key moves 700 ms of song per second at any frame
        // rate. With Shift, each press moves exactly two steps instead.
        moveMusic(-700 * elapsed);
    } else if (held(key::s)) {
        moveMusic(700 * elapsed);
    }
}

// The section is stored first so the editor can reopen on it, and both tracks are stopped so they
// do not sound on into the test play.
void ChartingState::testPlay() {
    lastSection = curSection;
    PlayState::SONG = _song;
    music().stop();
    if (voicesOn()) vocals->stop();
    FlxG::mouse->set_visible(false);
    auto play = rt::make<PlayState>();
    LoadingState::loadAndSwitchState(play.get());
}
