// PlayState's notes from the chart and its strum lines.
#include "source/play/PlayState.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/audio/FlxSoundList.h"
#include "engine/core/FlxG.h"
#include "runtime/Log.h"
#include "runtime/Record.h"
#include "source/core/QTBAssets.h"
#include "source/play/PlayOption.h"
#include "source/play/RecordField.h"
#include "source/play/StrumArrow.h"
#include "source/rules/Conductor.h"
#include "source/rules/RuleFlags.h"

#include <algorithm>

namespace {

// Flipped notes show the mirrored column's art under the same name.
void swapAnimations(FlxSprite& note, const std::string& a, const std::string& b) {
    FlxAnimationController& anims = *note.animation;
    if (!anims.exists(a) || !anims.exists(b)) return;
    std::string playing = anims.get_name();
    anims.rename(a, "\x01swap");
    anims.rename(b, a);
    anims.rename("\x01swap", b);
    if (!playing.empty()) anims.play(playing, true, false, 0);
}

const char* mirroredScroll(const std::string& name) {
    if (name == "greenScroll") return "blueScroll";
    if (name == "blueScroll") return "greenScroll";
    if (name == "redScroll") return "purpleScroll";
    if (name == "purpleScroll") return "redScroll";
    return nullptr;
}

} // namespace

void PlayState::generateSong(const rt::Value&) {
    Conductor::changeBPM(recordField(SONG, "bpm").asFloat());
    curSong = recordField(SONG, "song").toString();

    std::string voices = "assets/music/" + curSong + "_Voices" + ".ogg";
    std::string stressVoices = "assets/music/" + curSong + "Shit_Voices.ogg";
    if (RuleFlags::option("stressTankmen") && QTBAssets::exists(stressVoices)) voices = stressVoices;
    vocals = rt::make<FlxSound>();
    if (recordField(SONG, "needsVoices").truthy()) {
        // Read through the file facade like every other content file; a song without its voices
        // file plays on with a silent track whose time stays 0.
        if (QTBAssets::exists(voices))
            vocals->loadEmbedded(rt::Value(QTBAssets::getSound(voices)), false, false, rt::Value());
        else
            RT_LOG(voices + " doesn't exist; playing without voices");
    }
    FlxG::sound->list->add(vocals.get());

    notes = rt::make<FlxTypedGroup>();
    add(notes.get());

    NoteSchedule::Settings settings;
    settings.noteAmount = Note::NOTE_AMOUNT;
    settings.stepCrochet = Conductor::stepCrochet;
    settings.offset = PlayOption::get("offset").asFloat();
    settings.emuOsuLifts = RuleFlags::option("emuOsuLifts");
    settings.duoMode = duoMode;
    settings.opponentPlayer = opponentPlayer;
    settings.demoMode = demoMode;
    plan_ = NoteSchedule::plan(SONG, settings);
    planOrder_ = NoteSchedule::spawnOrder(plan_);
    planNext_ = 0;
    holdParents_.clear();
    unspawnNotes->items().clear();
    // The first frames' notes are built now; the first note at least, for the lane width.
    buildNotesBefore(spawnWindow + buildAhead);
    if (unspawnNotes->items().empty() && !plan_.empty())
        buildNotesBefore(plan_[size_t(planOrder_.front())].strumTime + 1);

    if (plan_.empty()) {
        // The lane width still comes from the skin: a plain note of it, never shown.
        RT_LOG("chart " + curSong + " has no notes; playing on");
        rt::Ref<Note> sample = rt::make<Note>(0, 0);
        defaultNoteWidth = sample->width;
        sample->destroy();
    } else {
        defaultNoteWidth = unspawnNotes->items().front().as<Note>()->width;
    }
    generatedMusic = true;
}

void PlayState::buildNotesBefore(double until) {
    using Part = NoteSchedule::Part;
    while (planNext_ < planOrder_.size()) {
        const int32_t index = planOrder_[planNext_];
        const NoteSchedule::Entry& entry = plan_[size_t(index)];
        if (!(entry.strumTime < until)) return;
        ++planNext_;
        // Only a hold's piece looks at its previous note; a head keeps none, so built notes do not
        // chain back to the chart's start.
        rt::Ref<Note> prev;
        if (entry.part != Part::Head)
            if (auto it = holdParents_.find(entry.prev); it != holdParents_.end()) {
                prev = it->second;
                holdParents_.erase(it);
            }
        rt::Ref<Note> note = buildNote(entry, prev.get());
        if (flippedNotes && note->isSustainNote) {
            swapAnimations(*note, "greenhold", "bluehold");
            swapAnimations(*note, "redhold", "purplehold");
            swapAnimations(*note, "greenholdend", "blueholdend");
            swapAnimations(*note, "redholdend", "purpleholdend");
        }
        const size_t next = size_t(index) + 1;
        if (next < plan_.size() && plan_[next].part != Part::Head) holdParents_[index] = note;
        unspawnNotes->push(rt::Value(note));
    }
}

int32_t PlayState::notesToCome() const {
    return unspawnNotes->length() + int32_t(planOrder_.size() - planNext_);
}

rt::Ref<Note> PlayState::buildNote(const NoteSchedule::Entry& e, Note* prev) {
    using Part = NoteSchedule::Part;
    rt::Ref<Note> note;
    if (e.part == Part::Head) {
        rt::Value frame = e.pixelFrame ? rt::Value(*e.pixelFrame) : rt::Value();
        note = rt::make<Note>(e.strumTime, e.noteData, prev, false, rt::Value(), rt::Value(), rt::Value(),
                              e.liftFlag, frame);
    } else {
        note = rt::make<Note>(e.strumTime, e.noteData, prev, e.part == Part::Piece, rt::Value(), rt::Value(),
                              rt::Value(), e.part == Part::LiftTail);
    }
    bool plain = !note->dontEdit && !note->mineNote && !note->nukeNote && !note->isLiftNote;
    if (e.part == Part::Piece || (e.part == Part::Head && plain)) {
        note->healMultiplier = e.overrides.healMultiplier;
        note->damageMultiplier = e.overrides.damageMultiplier;
        note->consistentHealth = e.overrides.consistentHealth;
        note->timingMultiplier = e.overrides.timingMultiplier;
        note->shouldBeSung = e.overrides.shouldBeSung;
        note->ignoreHealthMods = e.overrides.ignoreHealthMods;
    }
    if (e.part == Part::Head) {
        note->altNote = e.altNote;
        note->altNum = e.altNum;
        note->sustainLength = e.sustainLength;
        if (flippedNotes)
            if (const char* shown = mirroredScroll(note->animation->get_name()))
                note->animation->play(shown, false, false, 0);
    }
    note->duoMode = e.duoMode;
    note->oppMode = e.oppMode;
    if (e.funnyMode) note->funnyMode = true;
    note->scrollFactor->set(0, 0);
    note->mustPress = e.mustPress;
    if (note->mustPress) note->x += FlxG::width / 2.0;
    return note;
}

int32_t PlayState::sortByShit(Note* a, Note* b) const {
    if (!a || !b) return 0;
    return a->strumTime < b->strumTime ? -1 : a->strumTime > b->strumTime ? 1 : 0;
}

void PlayState::generateStaticArrows(int32_t player) {
    if (!strumLine || !strumLineNotes || !playerStrums || !enemyStrums) {
        RT_LOG("the strum groups are gone; no receptors for side " + std::to_string(player));
        return;
    }
    StrumArrow::Look look{uiSmelly, flippedNotes, isStoryMode};
    bool playerSide = player == 1;
    for (int32_t column = 0; column < 4; ++column) {
        rt::Ref<FlxSprite> arrow = StrumArrow::make(column, player, strumLine->y, look);
        (playerSide ? playerStrums : enemyStrums)->add(arrow.get());
        rt::Ref<FlxSprite> lane = StrumArrow::lane(*arrow);
        strumLineNotes->add(arrow.get());
        FlxTypedGroup* breaks = playerSide ? playerComboBreak.get() : enemyComboBreak.get();
        if (breaks) breaks->add(lane.get());
    }
}
