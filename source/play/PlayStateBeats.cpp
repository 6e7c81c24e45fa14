// PlayState's step and beat events: voices in time, scripts, presence, tempo changes, dances and
// camera and icon bumps.
#include "source/play/PlayState.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/scene/FlxCamera.h"
#include "runtime/NumberText.h"
#include "source/play/BeatRules.h"
#include "source/play/ByName.h"
#include "source/play/RecordField.h"
#include "source/rules/Conductor.h"

#include <algorithm>
#include <cmath>

namespace {

// Searching with rfind from position 0 can only match at the very start, so "singLEFT" counts and
// "missing" does not. A null character, or one without an animation, counts as not singing.
bool sings(const Character* character) {
    return character && character->animation && character->animation->get_name().rfind("sing", 0) == 0;
}

// Grows the icon from its current width, so a 150 wide icon becomes 180. updateHitbox then brings
// the width in line with the new size.
void bump(HealthIcon* icon) {
    if (!icon) return;
    icon->setGraphicSize(rt::floatToInt(icon->width + 30));
    icon->updateHitbox();
}

} // namespace

void PlayState::stepHit() {
    MusicBeatState::stepHit();
    // Voices may drift up to 20 ms either way from the song clock before they are pulled back.
    if (recordField(SONG, "needsVoices").truthy() && vocals &&
        std::fabs(vocals->get_time() - Conductor::songPosition) > 20)
        resyncVocals();
    setScriptVar("curStep", rt::Value(curStep));
    callScripts("stepHit", {rt::Value(curStep)});
    FlxSound* music = FlxG::sound->get_music();
    songLength = music ? music->get_length() : silentLength_;
    // This maximum is what buildSongPositionBar gives a song of length 0, so the bar is rebuilt
    // with the length read just above.
    if (useSongBar && songPosBar && songPosBar->get_max() == songBarMax(lengthlessSong))
        buildSongPositionBar();
    presenceWhilePlaying(true);
}

void PlayState::beatHit() {
    if (generatedMusic && notes) {
        // Largest y first, or smallest with downscroll; empty slots stay at the end.
        double sign = downscroll ? 1 : -1;
        // The copy holds references, which keeps the notes alive while assign replaces the group's
        // array from raw pointers.
        std::vector<rt::Ref<FlxBasic>> order = notes->members.toVector();
        std::stable_sort(order.begin(), order.end(),
                         [sign](const rt::Ref<FlxBasic>& a, const rt::Ref<FlxBasic>& b) {
                             auto* na = dynamic_cast<FlxObject*>(a.get());
                             auto* nb = dynamic_cast<FlxObject*>(b.get());
                             // Two empty slots compare as equal, which the sort needs for a
                             // consistent order.
                             if (!na || !nb) return na && !nb;
                             return sign * na->y < sign * nb->y;
                         });
        std::vector<FlxBasic*> sorted;
        for (const rt::Ref<FlxBasic>& member : order)
            sorted.push_back(member.get());
        notes->members.assign(sorted);
    }
    // Sixteen steps make a section, so step 35 is in section 2. Rounding down sends step -1 to
    // section -1, which section() answers with null, where truncation would pick section 0.
    rt::Value current = section(int32_t(std::floor(curStep / 16.0)));
    if (current.isRecord() && recordField(current, "changeBPM").truthy())
        Conductor::changeBPM(recordField(current, "bpm").asFloat());

    BeatRules::Modes modes{duoMode, opponentPlayer, demoMode};
    bool dadAnimated = dad && dad->animation && dad->animation->get_curAnim();
    BeatRules::Dancers dance = BeatRules::dancers(curBeat, current.isRecord(), gfSpeed, modes,
                                                  sings(dad.get()), sings(boyfriend.get()), dadAnimated);
    if (dance.dad && dad) dad->dance();
    if (dance.boyfriend && boyfriend) boyfriend->dance();

    if (camGame && camHUD && BeatRules::cameraBump(curBeat, camZooming, endingSong, camGame->get_zoom())) {
        camGame->set_zoom(camGame->get_zoom() + 0.015);
        camHUD->set_zoom(camHUD->get_zoom() + 0.03);
    }
    bump(iconP1.get());
    bump(iconP2.get());
    bump(practiceDieIcon.get());
    if (dance.gf && gf) gf->dance();

    // True on beats 7, 15, 23 and so on. A negative beat never matches, because its remainder is
    // never positive.
    if (curBeat % 8 == 7) {
        // Played after the dances above, so the pose replaces a dance begun on the same beat.
        if (recordField(SONG, "isHey").truthy() && boyfriend) boyfriend->playAnim("hey", true);
        if (recordField(SONG, "isCheer").truthy()) {
            if (dad && dad->gfEpicLevel >= 3) dad->playAnim("cheer", true);
            if (gf && gf->gfEpicLevel >= 3) gf->playAnim("cheer", true);
        }
    }
    // Set before the call, so a script's beatHit that reads curBeat sees the new beat.
    setScriptVar("curBeat", rt::Value(curBeat));
    callScripts("beatHit", {rt::Value(curBeat)});
}

// Gives null for a negative index or a chart without a notes array, so callers test the result
// with isRecord before reading fields.
rt::Value PlayState::section(int32_t index) const {
    const rt::Array* sections = recordField(SONG, "notes").asArray();
    return sections && index >= 0 ? sections->at(index) : rt::Value();
}

void PlayState::callScripts(const std::string& function, std::vector<rt::Value> args) {
    callAllHScript(function, args);
}

void PlayState::setScriptVar(const std::string& name, const rt::Value& value) {
    setAllHaxeVar(name, value);
}
