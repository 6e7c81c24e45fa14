/*
 * Builds a note from its chart data and tracks whether it can still be hit. The constructor
 * decodes the kind, reads the settings of a special note, applies the skin, and only then places
 * the note and shapes it if it is a piece of a hold. Each frame, update either judges the timing
 * window for a note the player must take or marks the note as hit when its time comes. Health
 * changes are worked out on request from the note's settings and the current PlayState
 * multipliers. Hold pieces must be built in order, because each one reshapes the piece before it.
 */
#include "source/play/Note.h"

#include "runtime/Record.h"
#include "source/core/OptionsHandler.h"
#include "source/play/NoteHealth.h"
#include "source/play/NoteKind.h"
#include "source/play/NoteSkin.h"
#include "source/play/NoteWindow.h"
#include "source/play/PlayState.h"
#include "source/play/RecordField.h"
#include "source/rules/Conductor.h"
#include "source/rules/Judge.h"
#include "source/rules/RuleFlags.h"

#include <array>

// Distance between columns in pixels: column 2 starts 224 to the right of column 0.
double Note::swagWidth = 112;
int32_t Note::NOTE_AMOUNT = 4;
int32_t Note::PURP_NOTE = 0;
int32_t Note::BLUE_NOTE = 1;
int32_t Note::GREEN_NOTE = 2;
int32_t Note::RED_NOTE = 3;
// List of special note settings, indexed by the decoded special index. While it is null, a note of
// the special band keeps the default settings.
rt::Value Note::specialNoteJson;
bool Note::getFrames = true;
rt::Ref<FlxAtlasFrames> Note::gotFrames;

namespace {

// Keeps "not set" apart from zero: a damageAmount of 0 is passed on as a fixed amount, while null
// becomes no amount at all.
std::optional<double> numberOrAbsent(const rt::Value& v) {
    if (v.isNumber()) return v.asFloat();
    return std::nullopt;
}

} // namespace

// The three unnamed values are accepted but not read; they hold their places in the argument list,
// which the binding below repeats.
Note::Note(double strumTime, int32_t data, Note* prevNote, bool sustainNote, rt::Value, rt::Value, rt::Value,
           bool liftNote, rt::Value animSuffix, rt::Value numSuffix)
    : DynamicSprite(0, 0) {
    set_prevNote(prevNote);
    isSustainNote = sustainNote;
    isLiftNote = liftNote;
    x += 50;
    y -= 2000;
    this->strumTime = strumTime;

    NoteKind::Decoded kind = NoteKind::decode(data, NOTE_AMOUNT);
    noteData = kind.column;
    mineNote = kind.band == NoteKind::Band::Mine;
    // A note is a lift note through the argument or through its band, so a special note can be one
    // as well.
    isLiftNote = isLiftNote || kind.band == NoteKind::Band::Lift;
    nukeNote = kind.band == NoteKind::Band::Nuke;
    drainNote = kind.band == NoteKind::Band::Drain;

    NoteSkin::Request skin;
    skin.band = kind.band;
    if (kind.band == NoteKind::Band::Special && !specialNoteJson.isNull()) {
        // An index past the end of the list reads as an empty entry: a special note with the
        // default settings.
        rt::Value entry;
        if (const rt::Array* list = specialNoteJson.asArray()) entry = list->at(kind.specialIndex);
        if (!entry.isRecord()) entry = rt::Value(rt::make<rt::Record>());
        dontEdit = true;
        readSpecialEntry(entry);
        skin.special = entry;
    }
    if (mineNote || nukeNote) {
        shouldBeSung = false;
        dontCountNote = true;
        dontStrum = true;
    }
    // Comes after readSpecialEntry, so a lift note is not sung even if its special entry sets
    // shouldSing.
    if (isLiftNote) shouldBeSung = false;

    skin.lift = isLiftNote;
    skin.animSuffix = animSuffix;
    if (numSuffix.isNumber()) skin.numSuffix = numSuffix.asInt();
    // The skin has to be on before the next two calls: they play animations by colour name and
    // measure the sprite's width.
    NoteSkin::apply(*this, skin);
    placeInColumn();
    if (isSustainNote) shapeSustainPiece();
}

// Copies the fields an entry has onto the note; for nearly all of them a missing field leaves the
// note's default. A fixed amount wins over a multiplier: with both damageAmount and
// damageMultiplier present, the multiplier is not read.
void Note::readSpecialEntry(const rt::Value& e) {
    if (rt::Value v = recordField(e, "damageAmount"); !v.isNull())
        damageAmount = v;
    else if (rt::Value m = recordField(e, "damageMultiplier"); !m.isNull())
        damageMultiplier = m.asFloat();
    if (rt::Value v = recordField(e, "healAmount"); !v.isNull())
        healAmount = v;
    else if (rt::Value m = recordField(e, "healMultiplier"); !m.isNull())
        healMultiplier = m.asFloat();
    if (rt::Value v = recordField(e, "shouldSing"); !v.isNull()) shouldBeSung = v.truthy();
    if (rt::Value v = recordField(e, "consistentHealth"); !v.isNull()) consistentHealth = v.truthy();
    // A note that only heals negatively is not worth counting, unless the entry says so.
    if ((healAmount.isNumber() && healAmount.asFloat() < 0) || healMultiplier < 0) dontCountNote = true;
    // Must stay below the healing test so that the entry has the last word: a healMultiplier of -1
    // sets dontCountNote, and an explicit false here clears it again.
    if (rt::Value v = recordField(e, "dontCountNote"); !v.isNull()) dontCountNote = v.truthy();
    if (rt::Value v = recordField(e, "healCutoff"); !v.isNull()) healCutoff = v;
    if (rt::Value v = recordField(e, "timingMultiplier"); !v.isNull()) timingMultiplier = v.asFloat();
    if (rt::Value v = recordField(e, "dontStrum"); !v.isNull()) dontStrum = v.truthy();
    if (auto* list = recordField(e, "classes").asArray()) classes = rt::Ref<rt::Array>(list);
    if (rt::Value v = recordField(e, "id"); !v.isNull()) coolId = v;
    if (rt::Value v = recordField(e, "singInfo"); v.isRecord()) {
        rt::Record* sing = v.asRecord();
        // The defaults go into the record itself, which oppntSing then refers to, so a reader of
        // oppntSing finds both fields filled in.
        if (sing->get("alt").isNull()) sing->set("alt", rt::Value(0));
        if (sing->get("miss").isNull()) sing->set("miss", rt::Value(false));
        oppntSing = v;
    }
    specialNoteInfo = e;
    // Assigned without a null test, so unlike the fields above a missing one overwrites what the
    // note had.
    ignoreHealthMods = recordField(e, "ignoreHealthMods").truthy();
}

// A column outside the colour table leaves the note at its starting x with no animation chosen.
void Note::placeInColumn() {
    if (noteData < 0 || size_t(noteData) >= NoteKind::colours.size()) return;
    x += swagWidth * noteData;
    animation->play(std::string(NoteKind::colours[size_t(noteData)]) + "Scroll", false, false, 0);
}

// Styles this piece as the end of the hold. If the note before it is also a hold piece, that one
// is no longer the end, so it is switched to the middle picture and stretched. The head of the
// hold is not a sustain piece and is left alone.
void Note::shapeSustainPiece() {
    if (RuleFlags::option("downscroll")) flipY = true;
    set_alpha(0.6);
    const std::string colour = noteData >= 0 && size_t(noteData) < NoteKind::colours.size()
                                   ? NoteKind::colours[size_t(noteData)]
                                   : "";
    // Adding half the old width and taking off half the new one keeps the centre in place while
    // the picture changes: from 112 wide to 36 wide, x moves by 56 - 18 = 38. updateHitbox has to
    // run in between, as it refreshes `width`.
    x += width / 2;
    if (!colour.empty()) animation->play(colour + "holdend", false, false, 0);
    updateHitbox();
    x -= width / 2;
    if (isPixel) x += 30;
    Note* prev = prevNote_.get();
    if (!prev || !prev->isSustainNote) return;
    int32_t prevColumn = prev->noteData;
    if (prevColumn >= 0 && size_t(prevColumn) < NoteKind::colours.size())
        prev->animation->play(std::string(NoteKind::colours[size_t(prevColumn)]) + "hold", false, false, 0);
    // Stretches the previous piece with step length and scroll speed: a stepCrochet of 150 at
    // speed 2 gives 1.5 * 1.5 * 2 = 4.5. The factor multiplies the scale already there, so a
    // second note built on the same predecessor would stretch it again. The hitbox is then
    // refreshed to match the new height.
    prev->scale->y *= Conductor::stepCrochet / 100 * 1.5 * recordField(PlayState::SONG, "speed").asFloat();
    prev->updateHitbox();
}

// A note given as its own predecessor is stored as having none; otherwise a hold piece would
// restyle and stretch itself in shapeSustainPiece.
Note* Note::set_prevNote(Note* note) {
    prevNote_ = note == this ? nullptr : rt::Ref<Note>(note);
    return get_prevNote();
}

void Note::update(double elapsed) {
    DynamicSprite::update(elapsed);
    // The player takes the mustPress notes, or the other side's in oppMode, or both in duoMode;
    // funnyMode turns judging off for all of them.
    bool judgedByInput = ((mustPress && !oppMode) || duoMode || (oppMode && !mustPress)) && !funnyMode;
    if (judgedByInput) {
        // The distance is negative before the note's time and positive after it: at position 1020
        // a note at 1000 is judged at 20.
        NoteWindow::Result r =
            NoteWindow::judge(Conductor::songPosition - strumTime, timingMultiplier, mineNote, nukeNote,
                              {Judge::wayoffJudge, Judge::badJudge, Judge::shitJudge});
        canBeHit = r.canBeHit;
        // Only ever set here, never cleared, whereas canBeHit is rewritten on each update.
        if (r.tooLate) tooLate = true;
    } else if (!dontStrum) {
        // Nobody has to press this note, so it counts as hit once the song reaches it. With
        // dontStrum set, neither branch runs and the flags stay as they are.
        canBeHit = false;
        if (Conductor::songPosition >= strumTime) wasGoodHit = true;
    }
    // Lowers the opacity to 0.3 but never raises it, so a note that is already fainter stays so.
    if (tooLate && get_alpha() > 0.3) set_alpha(0.3);
}

// Gathers the note's settings into a plain value for NoteHealth. The gain and loss multipliers and
// the option are read at the time of the call, so a change to them also affects notes built
// earlier.
double Note::getHealth(const std::string& rating) const {
    NoteHealth::Note n;
    n.mine = mineNote;
    n.nuke = nukeNote;
    n.healAmount = numberOrAbsent(healAmount);
    n.damageAmount = numberOrAbsent(damageAmount);
    n.healMultiplier = healMultiplier;
    n.damageMultiplier = damageMultiplier;
    n.consistentHealth = consistentHealth;
    if (!healCutoff.isNull()) n.healCutoff = healCutoff.toString();
    n.ignoreHealthMods = ignoreHealthMods;
    return NoteHealth::change(n, rating,
                              {PlayState::healthGainMultiplier, PlayState::healthLossMultiplier,
                               RuleFlags::option("useVornHealth")});
}

double Note::getTrueStrumTime(double time) {
    return time + OptionsHandler::offset();
}

// The defaults start at the third argument, so strumTime and the note data must be given. prevNote
// is bound through its setter, which keeps out a link to the note itself, and daStrumTime has a
// getter only.
RT_REFLECT(Note, "Note", "Note") {
    b.parent<DynamicSprite>()
        .ctor<double, int32_t, Note*, bool, rt::Value, rt::Value, rt::Value, bool, rt::Value, rt::Value>(
            {rt::Value(), false, rt::Value(), rt::Value(), rt::Value(), false, rt::Value(), rt::Value()})
        .field("strumTime", &Note::strumTime)
        .field("mustPress", &Note::mustPress)
        .field("noteData", &Note::noteData)
        .field("canBeHit", &Note::canBeHit)
        .field("tooLate", &Note::tooLate)
        .field("wasGoodHit", &Note::wasGoodHit)
        .property("prevNote", &Note::get_prevNote, &Note::set_prevNote)
        .field("duoMode", &Note::duoMode)
        .field("oppMode", &Note::oppMode)
        .field("sustainLength", &Note::sustainLength)
        .field("isSustainNote", &Note::isSustainNote)
        .field("modifiedByLua", &Note::modifiedByLua)
        .field("funnyMode", &Note::funnyMode)
        .field("noteScore", &Note::noteScore)
        .field("altNote", &Note::altNote)
        .field("altNum", &Note::altNum)
        .field("isPixel", &Note::isPixel)
        .field("damageAmount", &Note::damageAmount)
        .field("healAmount", &Note::healAmount)
        .field("dontEdit", &Note::dontEdit)
        .field("rating", &Note::rating)
        .field("isLiftNote", &Note::isLiftNote)
        .field("mineNote", &Note::mineNote)
        .field("nukeNote", &Note::nukeNote)
        .field("drainNote", &Note::drainNote)
        .field("healMultiplier", &Note::healMultiplier)
        .field("damageMultiplier", &Note::damageMultiplier)
        .field("consistentHealth", &Note::consistentHealth)
        .field("timingMultiplier", &Note::timingMultiplier)
        .field("shouldBeSung", &Note::shouldBeSung)
        .field("ignoreHealthMods", &Note::ignoreHealthMods)
        .field("healCutoff", &Note::healCutoff)
        .field("specialNoteInfo", &Note::specialNoteInfo)
        .field("dontCountNote", &Note::dontCountNote)
        .field("dontStrum", &Note::dontStrum)
        .field("oppntAnim", &Note::oppntAnim)
        .field("classes", &Note::classes)
        .field("coolId", &Note::coolId)
        .field("oppntSing", &Note::oppntSing)
        .property("daStrumTime", &Note::get_daStrumTime)
        .staticField("swagWidth", &Note::swagWidth)
        .staticField("NOTE_AMOUNT", &Note::NOTE_AMOUNT)
        .staticField("PURP_NOTE", &Note::PURP_NOTE)
        .staticField("BLUE_NOTE", &Note::BLUE_NOTE)
        .staticField("GREEN_NOTE", &Note::GREEN_NOTE)
        .staticField("RED_NOTE", &Note::RED_NOTE)
        .staticField("specialNoteJson", &Note::specialNoteJson)
        .staticField("getFrames", &Note::getFrames)
        .staticField("gotFrames", &Note::gotFrames)
        .method("update", &Note::update)
        .method("getHealth", &Note::getHealth)
        .staticMethod("getTrueStrumTime", &Note::getTrueStrumTime);
}
