// PlayState's per-note step: visibility, scrolling, clipping of held pieces, automatic play of the
// computer's side, the note modifiers, notes leaving the screen and the computer's receptors.
#include "source/play/PlayState.h"

#include "engine/core/FlxG.h"
#include "engine/core/FlxRect.h"
#include "engine/fx/FlxTimer.h"
#include "engine/save/FlxSave.h"
#include "runtime/Record.h"
#include "source/core/NativeCallback.h"
#include "source/play/AltAnim.h"
#include "source/play/NoteScroll.h"
#include "source/play/RecordField.h"
#include "source/rules/Conductor.h"
#include "source/rules/RuleFlags.h"

#include <cmath>

namespace {

double chartSpeed() {
    // Read from the song record at each call, so a changed speed takes effect on the next note
    // step.
    return recordField(PlayState::SONG, "speed").asFloat();
}

void confirm(FlxSprite& receptor) {
    // Not forced, so a confirm animation still in progress runs on instead of starting again each
    // frame.
    receptor.animation->play("confirm", false, false, 0);
}

bool flagAt(const rt::Array* flags, int32_t lane) {
    return flags && lane >= 0 && flags->at(lane).truthy();
}

} // namespace

// By default the computer plays the opponent's side only. With opponentPlayer it plays the
// player's side instead, with duoMode alone neither, and with demoMode both.
bool PlayState::computerPlays(bool playerSide) const {
    return playerSide ? opponentPlayer || demoMode : (!duoMode && !opponentPlayer) || demoMode;
}

// Runs once for each note per frame. The order matters: clipping comes before the move, and both
// playAutomatically and leaveScreen may destroy the note, so nothing may touch it after them.
void PlayState::scrollNote(Note& note) {
    const double pos = Conductor::songPosition;
    const int32_t lane = int32_t(std::floor(std::fabs(double(note.noteData))));
    // Tests the y left by the previous step, since the new one is only worked out further down.
    if (note.y > FlxG::height) {
        note.active = false;
        note.visible = false;
    } else {
        note.visible = !invsNotes;
        note.active = true;
    }

    FlxTypedGroup* rowOfSide =
        note.mustPress ? playerStrums.get() : (downscroll ? enemyStrums : strumLineNotes).get();
    FlxSprite* receptor = rowOfSide ? rowOfSide->memberAt<FlxSprite>(size_t(lane)) : nullptr;
    if (!note.modifiedByLua && receptor && strumLine) clipHeldPiece(note, *receptor);

    if (note.wasGoodHit && computerPlays(note.mustPress)) {
        playAutomatically(note);
        // The note has been removed and destroyed by now, so the scrolling below must not run for
        // it.
        return;
    }

    double drunk = drunkNotes ? NoteScroll::drunkFactor(songTime) : 1;
    if (strumLine)
        note.y = NoteScroll::displayedY(strumLine->y, pos, note.strumTime, downscroll, noteSpeed,
                                        chartSpeed(), drunk);
    if (vnshNotes && strumLine)
        note.set_alpha(NoteScroll::vanishAlpha(note.y, strumLine->y, FlxG::height, downscroll));
    // Replaces x completely at each step. With snekNumber 0, a player's note in column 0 on a
    // screen 1280 wide lands at 0 + 0 + 50 + 640 = 690.
    if (snakeNotes)
        note.x = snekNumber + note.noteData * Note::swagWidth + 50 + (note.mustPress ? FlxG::width / 2.0 : 0);
    // A note leaves only when it is wholly past the edge. At height 100 that means y below -100
    // when scrolling up, or above 820 on a screen 720 high when scrolling down.
    if ((note.y < -note.height && !downscroll) || (note.y > FlxG::height + note.height && downscroll))
        leaveScreen(note);
}

// Works with a y of its own, because note.y has not been updated for this frame yet. It reads
// strumLine without a check, so the caller must make sure it exists, as scrollNote does.
void PlayState::clipHeldPiece(Note& note, FlxSprite& receptor) {
    if (!note.isSustainNote) return;
    const rt::Value saved = FlxG::save ? FlxG::save->data->get("scrollSpeed") : rt::Value();
    const double speed = NoteScroll::clipSpeed(saved, chartSpeed());
    double y =
        NoteScroll::provisionalY(receptor.y, Conductor::songPosition, note.strumTime, downscroll, speed);
    Note* prev = note.get_prevNote();
    if (downscroll) {
        bool end = note.animation->get_name().ends_with("end");
        // The condition covers the whole choice: an end piece moves by its previous note's height,
        // any other piece by half its own. With heights of 60 and 44 that is 60 or 22.
        y += end && prev != &note ? prev->height : note.height * 0.5;
    } else {
        y -= note.height * 0.5;
    }
    // A piece is cut once it has been hit itself, or when the one before it was hit and its own
    // turn has not come yet. Pieces of a hold that was missed stay whole.
    if (!(note.wasGoodHit || (prev->wasGoodHit && !note.canBeHit))) return;
    FlxSprite* laneReceptor = strumLineNotes ? strumLineNotes->memberAt<FlxSprite>(size_t(
                                                   int32_t(std::floor(std::fabs(double(note.noteData))))))
                                             : nullptr;
    NoteScroll::Piece piece{y,          note.offset->y, note.scale->x,           note.scale->y,
                            note.width, note.height,    double(note.frameWidth), double(note.frameHeight)};
    NoteScroll::Clip clip{};
    // When there is nothing to cut, the note keeps the clip rectangle it already has.
    if (!NoteScroll::clip(piece, downscroll, strumLine->y, laneReceptor ? laneReceptor->y : strumLine->y,
                          Note::swagWidth, clip))
        return;
    auto rect = rt::make<FlxRect>(clip.x, clip.y, clip.width, clip.height);
    note.set_clipRect(rect.get());
}

void PlayState::playAutomatically(Note& note) {
    camZooming = true;
    if (!note.mustPress) {
        // A section is 16 steps long, so step 37 lies in section 2.
        rt::Value sec = section(int32_t(std::floor(curStep / 16.0)));
        AltAnim::Choice alt = AltAnim::forNote(note.altNote, note.altNum, sec);
        callScripts("playerTwoSing");
        int32_t lane = std::abs(note.noteData);
        // A note that is not to be sung skips the singing and the receptor, but it still resets
        // the hold timer, raises the voices and is removed.
        if (note.shouldBeSung) {
            if (dad) dad->sing(lane, false, alt.altNum);
            if (enemyStrums)
                enemyStrums->each<FlxSprite>([&](FlxSprite& r) {
                    if (r.ID != lane) return;
                    confirm(r);
                    sustain2(r.ID, &r, &note);
                });
            // A record here makes the other side's character sing along, with its own direction,
            // miss flag and alternate number.
            if (note.oppntSing.isRecord() && boyfriend)
                boyfriend->sing(note.oppntSing.get("direction").asInt(), note.oppntSing.get("miss").truthy(),
                                note.oppntSing.get("alt").asInt());
        }
        if (dad) dad->holdTimer = 0;
    } else {
        callScripts("playerOneSing");
        // The remainder folds the columns of the second side back to 0 to 3, so 6 becomes lane 2.
        int32_t lane = std::abs(note.noteData % 4);
        if (note.shouldBeSung) {
            if (boyfriend) boyfriend->sing(lane);
            if (playerStrums)
                playerStrums->each<FlxSprite>([&](FlxSprite& r) {
                    if (r.ID != lane) return;
                    confirm(r);
                    sustain2(r.ID, &r, &note);
                });
            if (note.oppntSing.isRecord() && dad)
                dad->sing(std::abs(note.oppntSing.get("direction").asInt() % 4),
                          note.oppntSing.get("miss").truthy(), note.oppntSing.get("alt").asInt());
        }
        if (boyfriend) boyfriend->holdTimer = 0;
    }
    // Undoes the muting that leaveScreen does on a miss.
    if (recordField(SONG, "needsVoices").truthy() && vocals) vocals->set_volume(1);
    removeNote(note);
}

void PlayState::leaveScreen(Note& note) {
    // Such a note is neither scored nor removed here.
    if (note.dontCountNote) return;
    if (note.tooLate || !note.wasGoodHit) {
        popUpScore(Conductor::songPosition, &note, note.mustPress, true);
        if (!RuleFlags::option("dontMuteMiss") && vocals) vocals->set_volume(0);
        // poisonTimes counts the drains running now, not those of the whole song, so at most three
        // overlap and a new one may start once an earlier one has ended.
        if (poisonPlus && poisonTimes < 3) startPoison();
    }
    note.active = false;
    note.visible = false;
    removeNote(note);
}

// A loop count of 0 repeats without end, so a second timer stops the drain after 3 seconds. At one
// tick per half second that costs about 0.04 * 6 = 0.24 health; with opponentPlayer the sign is
// reversed.
void PlayState::startPoison() {
    ++poisonTimes;
    rt::Ref<FlxTimer> drain = rt::make<FlxTimer>();
    drain->start(
        0.5, weakCallback(*this, "poison", [](PlayState& s) { s.health += s.opponentPlayer ? 0.04 : -0.04; }),
        0);
    rt::make<FlxTimer>()->start(3,
                                weakCallback(*this, "poisonEnd",
                                             [drain](PlayState& s) {
                                                 drain->cancel();
                                                 --s.poisonTimes;
                                             }),
                                1);
}

void PlayState::glowReceptors(const Note& note) {
    auto glow = [&](FlxTypedGroup* row, const rt::Array* flags) {
        if (!row) return;
        row->each<FlxSprite>([&](FlxSprite& receptor) {
            if (flagAt(flags, receptor.ID)) confirm(receptor);
            // The offsets are computed afresh before the 13 is taken off. Without this the shift
            // would add up, to 39 after three frames.
            receptor.centerOffsets();
            if (receptor.animation->get_name() == "confirm" && !note.isPixel) {
                receptor.offset->x -= 13;
                receptor.offset->y -= 13;
            }
        });
    };
    if (computerPlays(false)) glow(enemyStrums.get(), strumming2.get());
    if (computerPlays(true)) glow(playerStrums.get(), strumming1.get());
}

void PlayState::removeNote(Note& note) {
    // The same note can reach here twice in one frame (played, then leaving); it goes once.
    if (!notes || !notes->contains(&note)) return;
    // This reference keeps the note alive while the group lets go of it, so destroy still has a
    // valid object to work on.
    rt::Ref<Note> keep(&note);
    note.kill();
    notes->remove(&note, true);
    note.destroy();
}

// A hold raises its lane's flag, which glowReceptors reads to keep the receptor lit, and a timer
// started by the head later lowers it. A note without length only gets the timer.
void PlayState::sustain2(int32_t lane, FlxSprite* strum, Note* note) {
    if (!note) return;
    const double length = note->sustainLength;
    // The flags of the note's own side: the same as choosing by opponentPlayer whenever one side
    // plays itself, and in demo mode a player's hold no longer lights the opponent's row.
    const bool playerSide = note->mustPress;
    auto flags = [playerSide](PlayState& s) { return playerSide ? s.strumming1.get() : s.strumming2.get(); };
    if (length > 0 && flags(*this) && lane >= 0 && size_t(lane) < flags(*this)->size())
        flags(*this)->items()[size_t(lane)] = true;
    // Pieces of a hold raise the flag at most; the timer belongs to the head, so one hold does not
    // start many timers.
    if (note->isSustainNote) return;
    // The result is in seconds. At bpm 120 with a crochet of 500, a length of 1000 gives 1000 /
    // 500 * 0.5 + 0.1 = 1.1. Without a length it is a fixed 0.2.
    double delay = length == 0 ? 0.2 : length / Conductor::crochet * (1 / (Conductor::bpm / 60)) + 0.1;
    rt::Ref<FlxSprite> receptor(strum);
    rt::make<FlxTimer>()->start(delay,
                                weakCallback(*this, "sustain2",
                                             [flags, lane, length, receptor](PlayState& s) {
                                                 rt::Array* f = flags(s);
                                                 if (flagAt(f, lane)) {
                                                     // A raised flag here means that a hold is using the
                                                     // lane, so a short note's timer leaves the receptor
                                                     // lit. Only a hold's own timer lowers the flag and
                                                     // goes on to the static animation.
                                                     if (!(length > 0)) return;
                                                     f->items()[size_t(lane)] = false;
                                                 }
                                                 if (receptor)
                                                     receptor->animation->play("static", true, false, 0);
                                             }),
                                1);
}
