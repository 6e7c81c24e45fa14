// PlayState's notes from the chart and its strum lines.
#include "source/play/PlayState.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/audio/FlxSoundList.h"
#include "engine/core/FlxG.h"
#include "runtime/Log.h"
#include "runtime/Record.h"
#include "source/core/OptionsHandler.h"
#include "source/core/QTBAssets.h"
#include "source/play/RecordField.h"
#include "source/play/StrumArrow.h"
#include "source/rules/Conductor.h"
#include "source/rules/RuleFlags.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Flipped notes show the mirrored column's art under the same name.
void swapAnimations(FlxSprite& note, const std::string& a, const std::string& b) {
    // Both names must exist before anything is renamed; otherwise the note keeps its animations as
    // they were.
    FlxAnimationController& anims = *note.animation;
    if (!anims.exists(a) || !anims.exists(b)) return;
    // The name is read before the renames because replaying that same name afterwards is what
    // brings the other column's art on screen.
    std::string playing = anims.get_name();
    // The swap goes through a temporary name so that two animations never share one name part way
    // through.
    anims.rename(a, "\x01swap");
    anims.rename(b, a);
    anims.rename("\x01swap", b);
    if (!playing.empty()) anims.play(playing, true, false, 0);
}

// Green pairs with blue and red with purple, in both directions. Any other name gives null, which
// tells buildNote to leave the animation alone.
const char* mirroredScroll(const std::string& name) {
    if (name == "greenScroll") return "blueScroll";
    if (name == "blueScroll") return "greenScroll";
    if (name == "redScroll") return "purpleScroll";
    if (name == "purpleScroll") return "redScroll";
    return nullptr;
}

} // namespace

// The tempo is set first because the plan below reads Conductor::stepCrochet. The plan must then
// exist before buildNotesBefore can turn its entries into notes.
void PlayState::generateSong(const rt::Value&) {
    Conductor::changeBPM(recordField(SONG, "bpm").asFloat());
    curSong = recordField(SONG, "song").toString();

    std::string voices = "assets/music/" + curSong + "_Voices" + ".ogg";
    std::string stressVoices = "assets/music/" + curSong + "Shit_Voices.ogg";
    if (RuleFlags::option("stressTankmen") && QTBAssets::exists(stressVoices)) voices = stressVoices;
    vocals = rt::make<FlxSound>();
    // Voices missing or undecodable play on as a silent track whose time stays 0, as the music does.
    if (recordField(SONG, "needsVoices").truthy())
        if (rt::Ref<Sound> track = songTrack(voices, "playing without voices"))
            vocals->loadEmbedded(rt::Value(track), false, false, rt::Value());
    FlxG::sound->list->add(vocals.get());

    notes = rt::make<FlxTypedGroup>();
    add(notes.get());

    // This is a reference to the member, not a local copy: queueHoldStep and buildNotesBefore work
    // out hold pieces later in the song and need the same settings as the plan. It is reset first
    // so that nothing from an earlier song stays in it.
    NoteSchedule::Settings& settings = planSettings_;
    settings = NoteSchedule::Settings();
    settings.noteAmount = Note::NOTE_AMOUNT;
    settings.stepCrochet = Conductor::stepCrochet;
    settings.offset = OptionsHandler::offset();
    settings.emuOsuLifts = RuleFlags::option("emuOsuLifts");
    settings.duoMode = duoMode;
    settings.opponentPlayer = opponentPlayer;
    settings.demoMode = demoMode;
    plan_ = NoteSchedule::plan(SONG, settings);
    planOrder_ = NoteSchedule::spawnOrder(plan_);
    // planNext_ is a position in planOrder_, whose entries are in turn indexes into plan_. It goes
    // back to 0 together with the hold queue, since both describe progress through the plan just
    // replaced.
    planNext_ = 0;
    holdSteps_ = {};
    // Starts as the number of hold pieces in the whole chart and drops by one for each piece
    // built, so notesToCome can count pieces that are not yet queued.
    piecesToCome_ = 0;
    for (const NoteSchedule::Entry& head : plan_)
        piecesToCome_ += NoteSchedule::pieceCount(head);
    unspawnNotes->items().clear();
    // The first frames' notes are built now; the first note at least, for the lane width.
    buildNotesBefore(spawnWindow + buildAhead);
    // buildNotesBefore stops at a strict bound, so the bound must lie just above the first note's
    // time. For a first note at 60000, a bound of exactly 60000 would build nothing, while the
    // next larger number builds it.
    if (unspawnNotes->items().empty() && !planOrder_.empty())
        buildNotesBefore(std::nextafter(plan_[size_t(planOrder_.front())].strumTime, INFINITY));

    if (auto* first = unspawnNotes->items().empty() ? nullptr : unspawnNotes->items().front().as<Note>()) {
        defaultNoteWidth = first->width;
    } else {
        // The lane width still comes from the skin: a plain note of it, never shown.
        if (plan_.empty()) RT_LOG("chart " + curSong + " has no notes; playing on");
        rt::Ref<Note> sample = rt::make<Note>(0, 0);
        defaultNoteWidth = sample->width;
        sample->destroy();
    }
    generatedMusic = true;
}

// Queues at most one piece per hold: the head queues the first, and each piece queues its
// successor once it is built. A note without further pieces queues nothing. The entry holds a
// reference to the previous note, so that note still exists when the next piece is built.
void PlayState::queueHoldStep(int32_t head, int64_t from, rt::Ref<Note> prev) {
    const NoteSchedule::Entry& entry = plan_[size_t(head)];
    if (std::optional<int64_t> k = NoteSchedule::nextPiece(entry, from))
        holdSteps_.push({NoteSchedule::pieceTime(entry, *k, planSettings_), head, *k, std::move(prev)});
}

// Merges two sources in time order, the planned heads and the queued hold pieces, and stops at the
// first one not earlier than the bound. Progress stays in planNext_ and holdSteps_, so a later
// call with a larger bound carries on where this one ended.
void PlayState::buildNotesBefore(double until) {
    while (planNext_ < planOrder_.size() || !holdSteps_.empty()) {
        // The next head, unless a built hold's next piece comes before it in the chart's order.
        const int32_t headIndex = planNext_ < planOrder_.size() ? planOrder_[planNext_] : -1;
        const NoteSchedule::Entry* head = headIndex >= 0 ? &plan_[size_t(headIndex)] : nullptr;
        // Equal times are settled by head index. A piece of head 3 at time 1000 goes before head 5
        // at 1000, but after head 2 at 1000.
        const bool pieceFirst =
            !holdSteps_.empty() && (!head || std::tie(holdSteps_.top().strumTime, holdSteps_.top().head) <
                                                 std::tie(head->strumTime, headIndex));
        rt::Ref<Note> note;
        if (pieceFirst) {
            // Copied before the pop, because the entry's previous note and piece number are still
            // needed after it has left the queue.
            HoldStep step = holdSteps_.top();
            if (!(step.strumTime < until)) return;
            holdSteps_.pop();
            --piecesToCome_;
            // Only a hold's piece looks at its previous note; a head keeps none, so built notes do
            // not chain back to the chart's start.
            note = buildNote(NoteSchedule::piece(plan_[size_t(step.head)], step.k, planSettings_),
                             step.prev.get());
            queueHoldStep(step.head, step.k + 1, note);
        } else {
            if (!(head->strumTime < until)) return;
            ++planNext_;
            note = buildNote(*head, nullptr);
            queueHoldStep(headIndex, 0, note);
        }
        // Hold pieces have their art swapped under unchanged names, unlike heads, for which
        // buildNote plays the mirrored name.
        if (flippedNotes && note->isSustainNote) {
            swapAnimations(*note, "greenhold", "bluehold");
            swapAnimations(*note, "redhold", "purplehold");
            swapAnimations(*note, "greenholdend", "blueholdend");
            swapAnimations(*note, "redholdend", "purpleholdend");
        }
        unspawnNotes->push(rt::Value(note));
    }
}

// Adds the notes built but not yet spawned, the heads not yet built and the pieces not yet built:
// 5, 10 and 20 give 35. The planned part is capped before it is narrowed to 32 bits.
int32_t PlayState::notesToCome() const {
    const int64_t planned = int64_t(planOrder_.size() - planNext_) + piecesToCome_;
    return unspawnNotes->length() + int32_t(std::min<int64_t>(planned, INT32_MAX));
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
    // Pieces take the chart's overrides in every case, heads only when they are plain. Mines,
    // nukes, lifts and dontEdit heads keep the values their constructor gave them, and so do lift
    // tails.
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
    // The flag is only ever raised here, so a value set by the constructor survives an entry that
    // does not ask for it.
    if (e.funnyMode) note->funnyMode = true;
    note->scrollFactor->set(0, 0);
    note->mustPress = e.mustPress;
    // The player's notes move to the right half: on a screen 1280 wide, 640 is added to the x the
    // constructor chose.
    if (note->mustPress) note->x += FlxG::width / 2.0;
    return note;
}

// Earlier notes sort first: 500 against 750 gives -1. A null on either side counts as equal.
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
        // Both sides share this group as well as having their own. If it starts empty, the side
        // generated first takes indexes 0 to 3 and the other 4 to 7, and these are the numbers
        // getHaxeActor accepts.
        strumLineNotes->add(arrow.get());
        FlxTypedGroup* breaks = playerSide ? playerComboBreak.get() : enemyComboBreak.get();
        if (breaks) breaks->add(lane.get());
    }
}
