// The play state's bookkeeping of a hit note and of a missed key press.
#include "engine/anim/FlxAnimationController.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/fx/FlxRandom.h"
#include "engine/fx/FlxTimer.h"
#include "runtime/Log.h"
#include "source/core/NativeCallback.h"
#include "source/core/OptionalContent.h"
#include "source/core/Signal.h"
#include "source/core/TitleSoundExt.h"
#include "source/play/NoteView.h"
#include "source/play/PlayState.h"
#include "source/rules/Conductor.h"
#include "source/rules/RuleFlags.h"

#include <cmath>

namespace {

// The number picks the suffix of the singing animation: 1 gives "-alt", 2 gives "-2alt", 3 gives
// "-3alt". Zero and negative numbers give an empty suffix, the plain animation.
std::string altSuffix(int32_t altNum) {
    if (altNum == 1) return "-alt";
    return altNum > 1 ? "-" + std::to_string(altNum) + "alt" : "";
}

// The other character sings along when the note asks for it.
void singAlong(Character* other, const NoteView& note) {
    // Only a record in this field makes the other character sing. Inside it a direction or alt
    // that is not a number counts as 0, so a half-filled record still sings in lane 0.
    rt::Value sing = note.field("oppntSing");
    if (!other || !sing.isRecord()) return;
    rt::Value direction = sing.get("direction");
    rt::Value alt = sing.get("alt");
    other->sing(direction.isNumber() ? direction.asInt() : 0, sing.get("miss").truthy(),
                alt.isNumber() ? alt.asInt() : 0);
}

void flashReceptors(FlxTypedGroup* strums, int32_t lane) {
    if (!strums) return;
    strums->each<FlxSprite>([&](FlxSprite& receptor) {
        // The first flag restarts "confirm" even while it is playing, so quick repeats in one lane
        // each give a flash.
        if (receptor.ID == lane) receptor.animation->play("confirm", true, false, 0);
    });
}

} // namespace

// Judges at the present song position. keyShit uses it for held sustain pieces, which have no key
// event of their own to date them by; keyPass calls goodNoteHitAt with an earlier position
// instead.
void PlayState::goodNoteHit(FlxSprite* daNote, bool playerOne) {
    goodNoteHitAt(daNote, playerOne, Conductor::songPosition);
}

void PlayState::goodNoteHitAt(FlxSprite* daNote, bool playerOne, double judgedAt) {
    if (!daNote) return;
    NoteView note(*daNote);
    Character* singer = (playerOne ? boyfriend : dad).get();
    Character* other = (playerOne ? dad : boyfriend).get();
    if (!note.flag("canBeHit") || note.flag("tooLate")) return;
    // Stamped with the game's ticks, the clock the notes-per-second figure prunes against.
    if (!note.flag("isSustainNote")) notesHitArray->push(rt::Value(FlxG::game ? FlxG::game->ticks : 0));
    // A note already taken stops here, before it can raise the score, the combo or notesPassing
    // again.
    if (note.flag("wasGoodHit")) return;
    RT_LOG("<3 was good hit");
    int32_t altNum = note.integer("altNum");
    if (singer) {
        singer->altNum = altNum;
        singer->altAnim = altSuffix(altNum);
    }
    RT_LOG("<3 pop up score");
    // Raised before the scoring, because popUpScoreAt caps notesHit at this count.
    if (!note.flag("dontCountNote")) ++notesPassing;
    // Runs before the combo is raised, so the digits leave this note out: at combo 7 they are made
    // from 7 and the combo then becomes 8.
    popUpScoreAt(judgedAt, daNote, playerOne, false);
    ++combo;
    int32_t lane = note.integer("noteData");
    if (note.flag("shouldBeSung")) {
        if (singer) singer->sing(lane, false, altNum);
        if (RuleFlags::option("hitSounds")) OptionalContent::playSound("assets/sounds/hitSound.ogg", 1);
        callAllHScript(playerOne ? "playerOneSing" : "playerTwoSing", {});
        // The singer gets the signed lane, the receptors its absolute value: -2 lights the
        // receptor whose ID is 2.
        flashReceptors((playerOne ? playerStrums : enemyStrums).get(), std::abs(lane));
        singAlong(other, note);
    }
    // Set before the signal and the noteHit hook, so both find the note already marked as taken.
    note.set("wasGoodHit", rt::Value(true));
    if (vocals) vocals->set_volume(1);
    if (Signal* signal = (playerOne ? player1GoodHitSignal : player2GoodHitSignal).get())
        signal->trigger(rt::Value(daNote));
    callAllHScript("noteHit", {rt::Value(playerOne), rt::Value(daNote), note.field("wasGoodHit")});
    // Holds the note through the removal and destroy below, even if the group had the last other
    // reference.
    rt::Ref<FlxSprite> keep(daNote);
    daNote->kill();
    if (notes) notes->remove(daNote, true);
    daNote->destroy();
}

void PlayState::noteMiss(int32_t direction, bool playerOne, FlxSprite* daNote) {
    Character* player = (playerOne ? boyfriend : dad).get();
    Character* other = (playerOne ? dad : boyfriend).get();
    if (player && player->get_stunned()) return;
    ++misses;
    // A press without a note costs 0.04 times the multiplier, so 0.08 at a multiplier of 2. Both
    // players share one health value: player two's loss is added to it.
    double change = daNote ? NoteView(*daNote).health("miss") : -0.04 * healthLossMultiplier;
    health += playerOne ? change : -change;
    // Has to look at the combo before it is cleared below.
    if (combo > 5 && gf && gf->gfEpicLevel >= 2) gf->playAnim("sad");
    updateAccuracy();
    combo = 0;
    if (!practiceMode) songScore -= 5;
    trueScore -= 5;
    FlxRandom& random = *FlxG::random;
    OptionalContent::playSound("assets/sounds/missnote" + std::to_string(random.intRange(1, 3, rt::Value())) +
                                   TitleSoundExt::soundExt,
                               random.floatRange(0.1, 0.2, rt::Value()));
    if (player) {
        // The stun lasts 5/60 of a second, about 0.083. Until it ends, further misses return at
        // the top of this method and keyShit takes no presses, releases or holds for this
        // character.
        player->set_stunned(true);
        auto timer = rt::make<FlxTimer>();
        timer->start(5.0 / 60,
                     weakCallback(*player, "PlayState.unstun", [](Character& c) { c.set_stunned(false); }),
                     1);
        if (!daNote || NoteView(*daNote).flag("shouldBeSung")) player->sing(direction, true);
    }
    if (daNote) singAlong(other, NoteView(*daNote));
    callAllHScript(playerOne ? "playerOneMiss" : "playerTwoMiss", {});
}
