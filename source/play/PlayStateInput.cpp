// One player's keys turned into hits and misses for one frame.
#include "engine/anim/FlxAnimationController.h"
#include "engine/core/FlxG.h"
#include "engine/input/FlxKeyboard.h"
#include "runtime/Log.h"
#include "source/input/Controls.h"
#include "source/input/PlayerSettings.h"
#include "source/play/InputRules.h"
#include "source/play/NoteView.h"
#include "source/play/PlayState.h"
#include "source/play/Ratings.h"
#include "source/rules/Conductor.h"

#include <cmath>

namespace {

// The index is the lane number: 0 left, 1 down, 2 up, 3 right. The press, hold and release arrays
// use the same order, and all of them have to agree with the notes' noteData.
constexpr Control laneControls[4] = {Control::LEFT, Control::DOWN, Control::UP, Control::RIGHT};
using Lanes = std::array<bool, 4>;

bool any(const Lanes& lanes) {
    return lanes[0] || lanes[1] || lanes[2] || lanes[3];
}

// Milliseconds since each lane's key went down (or up) before this frame's update: the oldest
// such event among the lane's keys, 0 for keys a scripted run sends.
std::array<double, 4> keyAges(const Controls& controls, const Lanes& keyed, bool releases) {
    std::array<double, 4> ages{};
    if (!FlxG::keys) return ages;
    for (size_t lane = 0; lane < 4; ++lane) {
        if (!keyed[lane]) continue;
        for (int32_t key : controls.getInputsFor(laneControls[lane], Device::Keys())) {
            // Keys that did not change in this frame are passed over. With two keys of one lane
            // struck 0.003 and 0.008 seconds ago, the lane's age is 8 milliseconds.
            bool fired = releases ? FlxG::keys->checkStatus(key, FlxInputState::JUST_RELEASED)
                                  : FlxG::keys->checkStatus(key, FlxInputState::JUST_PRESSED);
            if (fired) ages[lane] = std::max(ages[lane], FlxG::keys->eventAge(key) * 1000);
        }
    }
    return ages;
}

} // namespace

void PlayState::playerInput() {
    // With neither mode set only player one's keys are read, with duoMode both players', and with
    // opponentPlayer only player two's, whether duoMode is set or not. The position below is
    // stored in cutscenes and demos as well, so the first frame after them does not start from a
    // stale one.
    if (!inCutscene && !demoMode) {
        if (!opponentPlayer) keyShit(true);
        if (duoMode || opponentPlayer) keyShit(false);
    }
    // Once both players' passes are done: player two's key events are floored at the previous
    // frame too, not at this one.
    previousFramePosition_ = Conductor::songPosition;
}

// The order matters: presses, then releases, then holds, then the return to idle, and the
// receptors last, since their look depends on what the earlier steps hit.
void PlayState::keyShit(bool playerOne) {
    PlayerSettings* player = (playerOne ? PlayerSettings::player1 : PlayerSettings::player2).get();
    if (!player || !player->controls) return;
    Controls& c = *player->controls;
    Lanes presses{c.LEFT_P(), c.DOWN_P(), c.UP_P(), c.RIGHT_P()};
    Lanes holds{c.LEFT(), c.DOWN(), c.UP(), c.RIGHT()};
    Lanes releases{c.LEFT_R(), c.DOWN_R(), c.UP_R(), c.RIGHT_R()};
    Character* singer = (playerOne ? boyfriend : dad).get();
    // Evaluated anew before each step, because a miss during the presses can stun the singer, and
    // the releases and holds of the same frame are then left out.
    auto free = [&] { return generatedMusic && !(singer && singer->get_stunned()); };

    if (any(presses) && free()) {
        // Restarts the hold time, so the idle check further down does not cut off a pose that has
        // just begun.
        if (singer) singer->holdTimer = 0;
        keyPass(playerOne, false, presses, keyAges(c, presses, false));
    }
    if (any(releases) && free()) keyPass(playerOne, true, releases, keyAges(c, releases, true));
    if (any(holds) && free() && notes) {
        // Gathered first and hit afterwards: goodNoteHit removes the note from the group, which
        // must not change while each() walks it.
        std::vector<rt::Ref<FlxSprite>> held;
        notes->each<FlxSprite>([&](FlxSprite& member) {
            NoteView note(member);
            int32_t lane = note.integer("noteData");
            if (!member.alive || note.flag("mustPress") != playerOne || !note.flag("canBeHit") ||
                !note.flag("isSustainNote") || lane < 0 || lane > 3 || !holds[size_t(lane)])
                return;
            double distance = std::fabs(note.number("strumTime") - Conductor::songPosition);
            // A sustain piece is taken only once it is close enough for "sick". Holding a key
            // therefore does not swallow pieces as soon as they can be hit.
            if (Ratings::CalculateRating(distance, 0) == "sick") held.emplace_back(&member);
        });
        for (auto& note : held)
            goodNoteHit(note.get(), playerOne);
    }
    // stepCrochet is in milliseconds and holdTimer in seconds: a step of 100 lets the pose stand
    // for 0.4 seconds. A held key keeps it longer, and miss poses are not ended here.
    if (singer && singer->holdTimer > Conductor::stepCrochet * 4 * 0.001 && !any(holds)) {
        std::string pose = singer->animation->get_name();
        if (pose.starts_with("sing") && !pose.ends_with("miss")) {
            singer->dance();
            RT_LOG("idle from non miss sing");
        }
    }
    if (FlxTypedGroup* strums = (playerOne ? playerStrums : enemyStrums).get()) {
        strums->each<FlxSprite>([&](FlxSprite& receptor) {
            if (receptor.ID < 0 || receptor.ID > 3) return;
            size_t lane = size_t(receptor.ID);
            // A receptor that a hit has just set to "confirm" keeps that animation instead of
            // falling back to "pressed".
            if (presses[lane] && receptor.animation->get_name() != "confirm")
                receptor.animation->play("pressed", false, false, 0);
            if (releases[lane]) receptor.animation->play("static", false, false, 0);
            // Resets the offset every frame; without it the 13-pixel shift below would add up from
            // frame to frame.
            receptor.centerOffsets();
            if (receptor.animation->get_name() == "confirm" && !pixelUI) {
                receptor.offset->x -= 13;
                receptor.offset->y -= 13;
            }
        });
    }
}

// Handles one player's presses or releases in a single pass: gather the notes in reach, let
// InputRules pick and decide, then apply hits, misses and the mash penalty. Lift notes answer only
// to releases and other notes only to presses, so the two passes of a frame never compete for a
// note.
void PlayState::keyPass(bool playerOne, bool releases, const std::array<bool, 4>& keyed,
                        const std::array<double, 4>& ages) {
    // The two lists run in parallel: an index from InputRules::choose names the same note in both,
    // so they must be filled together. The references also keep notes alive after they leave the
    // group.
    std::vector<rt::Ref<FlxSprite>> members;
    std::vector<InputRules::Hittable> hittable;
    if (notes) {
        notes->each<FlxSprite>([&](FlxSprite& member) {
            NoteView note(member);
            if (!member.alive || note.flag("mustPress") != playerOne || !note.flag("canBeHit") ||
                note.flag("tooLate") || note.flag("wasGoodHit") || note.flag("isLiftNote") != releases)
                return;
            members.emplace_back(&member);
            hittable.push_back(
                {note.number("strumTime"), note.integer("noteData"), note.flag("isSustainNote")});
        });
    }
    InputRules::Choice choice = InputRules::choose(hittable);
    // Duplicates go without score, miss or combo change. Their entries stay in the lists, so the
    // candidates' indices remain valid.
    for (size_t i : choice.duplicates) {
        members[i]->kill();
        notes->remove(members[i].get(), true);
        members[i]->destroy();
    }
    InputRules::Outcome outcome =
        InputRules::decide(keyed, choice, useCustomInput, demoMode, mashViolations, releases);
    if (outcome.hit) {
        for (size_t i : choice.candidates) {
            size_t lane = size_t(hittable[i].lane);
            if (!keyed[lane]) continue;
            // Each hit works off one mash violation, down to 0, and turns the score text white
            // again after a penalty made it red.
            if (mashViolations != 0) --mashViolations;
            if (scoreTxt) scoreTxt->set_color(int32_t(0xFFFFFFFF));
            // A key event is judged where the song stood when it happened.
            goodNoteHitAt(
                members[i].get(), playerOne,
                InputRules::eventPosition(Conductor::songPosition, previousFramePosition_, ages[lane]));
        }
    }
    // These misses have no note, so they cost the fixed amount. The first one stuns the player's
    // character, if there is one, and noteMiss then returns early for the other lanes.
    if (outcome.missEveryKey)
        for (int32_t lane = 0; lane < 4; ++lane)
            if (keyed[size_t(lane)]) noteMiss(lane, playerOne, nullptr);
    if (outcome.raiseMash) ++mashViolations;
    if (outcome.mashPenalty) {
        RT_LOG("mash violations " + std::to_string(mashViolations));
        if (scoreTxt) scoreTxt->set_color(int32_t(0xFFFF0000));
        // The penalty is one extra miss in lane 0, whichever keys were pressed.
        noteMiss(0, playerOne, nullptr);
    }
}

// Counts every lane pressed in this frame as a miss without looking at the notes at all.
// reflectJudging makes it callable from scripts.
void PlayState::badNoteCheck(bool playerOne) {
    PlayerSettings* player = (playerOne ? PlayerSettings::player1 : PlayerSettings::player2).get();
    if (!player || !player->controls) return;
    Controls& c = *player->controls;
    Lanes presses{c.LEFT_P(), c.DOWN_P(), c.UP_P(), c.RIGHT_P()};
    for (int32_t lane = 0; lane < 4; ++lane)
        if (presses[size_t(lane)]) noteMiss(lane, playerOne, nullptr);
}
