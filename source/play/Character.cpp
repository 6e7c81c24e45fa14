/*
 * Builds a singer and runs its animations frame by frame. The constructor resolves the requested
 * name against the character list and prepares a script interpreter; create then runs the script's
 * init and the first dance. From there sing and dance choose a pose, playAnim shows it with its
 * offset, and update uses the hold timer and the finished flag to decide when one pose gives way
 * to the next. The interpreter may be null, and the pose code then falls back to "idle" and a hold
 * of 4 steps.
 */
#include "source/play/Character.h"

#include "engine/core/FlxG.h"
#include "engine/fx/FlxRandom.h"
#include "runtime/Log.h"
#include "runtime/Record.h"
#include "script/Parser.h"
#include "source/core/CoolUtil.h"
#include "source/core/JsonFile.h"
#include "source/core/OptionsHandler.h"
#include "source/core/PluginManager.h"
#include "source/core/QTBAssets.h"
#include "source/play/CharacterJson.h"
#include "source/play/CharacterList.h"
#include "source/play/RecordField.h"
#include "source/play/SingChoice.h"
#include "source/rules/Conductor.h"
#include "source/rules/Song.h"

#include <algorithm>
#include <cmath>
#include <set>

Character::Character(double x, double y, const rt::Value& character, bool isPlayer)
    : FlxSprite(x, y), isPlayer(isPlayer) {
    antialiasing = true;
    curCharacter = std::string(CoolUtil::trim(character.isNull() ? "bf" : character.toString()));
    RT_LOG(curCharacter);
    // The suffix is cut before the list lookup: "bf-dead" sets isDie and is then looked up as
    // "bf".
    if (curCharacter.ends_with("-dead")) {
        isDie = true;
        curCharacter.resize(curCharacter.size() - 5);
    }
    RT_LOG(curCharacter);
    rt::Ref<rt::Record> list = CharacterList::characters();
    std::string listed = listedName(*list, curCharacter);
    // With nothing listed, the requested name stays in curCharacter and interp is null.
    if (!listed.empty()) curCharacter = listed;
    interp = listed.empty() ? rt::Ref<script::Interp>() : prepareInterp(listed, list->get(listed));
}

rt::Ref<Character> Character::create(double x, double y, const rt::Value& character, bool isPlayer) {
    rt::Ref<Character> built(new Character(x, y, character, isPlayer));
    // init has to come before the rest: it receives the character and can set fields such as
    // likeBf, which is still false after construction and is read below.
    built->callInterp("init", rt::Value(rt::Array::of({rt::Value(built)})));
    built->dance();
    if (isPlayer) {
        // This toggles instead of setting true, so a sprite that init already flipped ends up
        // unflipped for a player.
        built->flipX = !built->flipX;
        if (!built->likeBf && !built->isDie) built->swapPlayerPoses();
    }
    return built;
}

std::string Character::listedName(const rt::Record& list, const std::string& requested) {
    if (list.has(requested)) return requested;
    if (list.has("bf")) {
        RT_LOG("character " + requested + " is not in " + CharacterList::listBase + ".json(c); building bf");
        return "bf";
    }
    RT_LOG("character " + requested + " and bf are not in " + CharacterList::listBase +
           ".json(c); building a character without a script");
    return "";
}

// Each call prepares and runs a fresh interpreter. The "-dead" suffix is not cut here as it is in
// the constructor, so pass the name as it stands in the list.
rt::Ref<script::Interp> Character::getAnimInterp(const std::string& character) {
    rt::Ref<rt::Record> list = CharacterList::characters();
    std::string listed = listedName(*list, character);
    return listed.empty() ? rt::Ref<script::Interp>() : prepareInterp(listed, list->get(listed));
}

// Picks the source of the script, fills in the default variables and runs the script's top level;
// init and dance are called later through callInterp. Returns null when the sheet cannot be
// decoded, and raises an error when the JSON cannot be read or fails its check.
rt::Ref<script::Interp> Character::prepareInterp(const std::string& listed, const rt::Value& entry) {
    rt::Ref<script::Interp> interp = PluginManager::createSimpleInterp();
    const rt::Record* record = entry.asRecord();
    std::string base =
        std::string(CharacterList::folder) + (record ? record->get("like") : rt::Value()).toString();
    std::string origin;
    std::string text;
    rt::Value charJson;
    // A character's own script wins over a JSON description at the same base path; charJson is
    // then an empty record.
    if (QTBAssets::exists(base, QTBAssets::Extensions::Hscript)) {
        origin = base;
        text = QTBAssets::getHscript(base).value_or("");
        charJson = rt::Value(rt::make<rt::Record>());
    } else {
        origin = jsonBasedScript;
        text = QTBAssets::getText(jsonBasedScript);
        auto json = QTBAssets::getJson(base);
        if (!json) throw rt::Error(QTBAssets::readFailure(base + ".json"));
        std::string file = JsonFile::fileOf(base);
        charJson = JsonFile::parse(*json, file);
        // The check must precede the sheet path below, because it guarantees that "sheet" is
        // present and is a text.
        CharacterJson::check(charJson, *json, file);
        // A sheet that cannot be decoded would end the game from the script; without its art the
        // character is an empty sprite and the song goes on.
        std::string sheet =
            std::string(CharacterList::folder) + listed + "/" + charJson.get("sheet").toString() + ".png";
        if (auto why = CharacterJson::undecodableSheet(sheet)) {
            // Once a run: every screen that shows the character would say it again.
            static std::set<std::string> told;
            if (told.insert(sheet).second) RT_LOG(*why + "; the character " + listed + " is an empty sprite");
            return nullptr;
        }
    }
    auto program = script::Parser().parseString(text, origin);
    script::Variables& vars = interp->variables;
    vars.set("charJson", charJson);
    vars.set("hscriptPath", rt::Value(std::string(CharacterList::folder) + listed + "/"));
    vars.set("charName", rt::Value(listed));
    vars.set("Level_NotAHoe", rt::Value(0));
    vars.set("Level_Boogie", rt::Value(1));
    vars.set("Level_Sadness", rt::Value(2));
    vars.set("Level_Sing", rt::Value(3));
    vars.set("portraitOffset", rt::Value(rt::Array::of({rt::Value(0), rt::Value(0)})));
    // Counted in steps. holdLimitSeconds reads this variable on every call, so 4 holds until the
    // script stores another number there.
    vars.set("dadVar", rt::Value(4.0));
    vars.set("isPixel", rt::Value(false));
    vars.set("colors", rt::Value(rt::Array::of({rt::Value(int32_t(0xFF00FFFF))})));
    // The variables above must be set before this run, since top-level script code may read or
    // replace them.
    interp->execute(program);
    RT_LOG(interp->toString());
    return interp;
}

// Calls a script function if the script has one, spreading the array into separate arguments: a
// list of [elapsed, character] arrives as two. A value that is not an array means no arguments,
// and a list of more than two makes no call at all.
void Character::callInterp(const std::string& function, const rt::Value& args) {
    if (!interp || !interp->variables.exists(function)) return;
    const rt::Array* list = args.asArray();
    size_t count = list ? list->size() : 0;
    if (count > 2) return;
    std::vector<rt::Value> passed = list ? list->items() : std::vector<rt::Value>();
    rt::callValue(interp->variables.get(function), rt::Args(passed));
}

void Character::addOffset(const std::string& name, double x, double y) {
    if (animOffsets) animOffsets->set(name, rt::Value(rt::Array::of({rt::Value(x), rt::Value(y)})));
}

bool Character::hasAnimation(const std::string& name) const {
    return animation && animation->getByName(name) != nullptr;
}

std::string Character::currentAnimation() const {
    return animation && animation->get_curAnim() ? animation->get_curAnim()->name : std::string();
}

bool Character::currentFinished() const {
    return animation && animation->get_curAnim() && animation->get_curAnim()->finished;
}

// The offset is looked up by the animation that is showing after the play call, not by the
// requested name, so it still fits the picture when the request did not take effect. With nothing
// showing, "firstDeath" or "idle" supplies the offset.
void Character::playAnim(const std::string& name, bool force, bool reversed, int32_t frame) {
    if (animation) animation->play(name, force, reversed, frame);
    std::string shown = currentAnimation();
    if (shown.empty()) {
        RT_LOG("OH SHIT OH FUCK");
        shown = isDie ? "firstDeath" : "idle";
    }
    const rt::Array* shift = animOffsets ? animOffsets->get(shown).asArray() : nullptr;
    // An animation without an entry gets 0, 0, so the shift of the previous pose does not linger.
    if (offset) offset->set(shift ? shift->at(0).asFloat() : 0, shift ? shift->at(1).asFloat() : 0);
    // From here on the requested name counts, not the shown one.
    if (!likeGf) return;
    if (name == "singLEFT")
        danced = true;
    else if (name == "singRIGHT")
        danced = false;
    else if (name == "singUP" || name == "singDOWN")
        danced = !danced;
}

// SingChoice gets a lookup into this sprite's animations, so its pick can depend on which poses
// exist. The tint is settled on each call, so a pose that needs no tint also removes the one left
// by an earlier miss.
void Character::sing(int32_t direction, bool miss, int32_t alt) {
    SingChoice::Pick pick =
        SingChoice::choose(direction, miss, alt, [this](const std::string& n) { return hasAnimation(n); });
    if (pick.tinted)
        set_color(missTint);
    else
        clearTint();
    // Forced, so a repeated note in the same direction restarts its pose.
    playAnim(pick.name, true);
}

void Character::clearTint() {
    // The mask leaves alpha out of the comparison, and a sprite that is already white is not
    // recoloured.
    if ((get_color() & 0xFFFFFF) != 0xFFFFFF) set_color(int32_t(0xFFFFFFFF));
}

// While debugMode is on or beNormal is off, nothing changes, not even the tint. With an
// interpreter the script alone decides the pose: if it has no dance function, callInterp returns
// quietly and "idle" is not played instead.
void Character::dance() {
    if (debugMode || !beNormal) return;
    if (interp)
        callInterp("dance", rt::Value(rt::Array::of({rt::Value(this)})));
    else
        playAnim("idle");
    clearTint();
}

// Converts steps to seconds: 4 steps at a stepCrochet of 150 ms give 4 * 150 * 0.001 = 0.6. A
// dadVar that is not a number counts as 4.
double Character::holdLimitSeconds() const {
    rt::Value steps = interp ? interp->variables.get("dadVar") : rt::Value(4.0);
    return (steps.isNumber() ? steps.asFloat() : 4.0) * Conductor::stepCrochet * 0.001;
}

// The pose name is taken once at the start, so the tests on it judge the pose the frame began
// with, even after one of them has started another. A controlled singer leaves finished miss and
// first-death poses here; an uncontrolled one is sent back to dancing by the hold timer.
void Character::update(double elapsed) {
    std::string shown = currentAnimation();
    if (beingControlled && !debugMode) {
        // No animation at all counts as not singing.
        holdTimer = shown.starts_with("sing") ? holdTimer + elapsed : 0;
        if (shown.ends_with("miss") && currentFinished() && beNormal) {
            // Starts "idle" at frame 10 rather than at its beginning.
            playAnim("idle", true, false, 10);
            RT_LOG("idle after miss");
        }
        if (shown == "firstDeath" && currentFinished()) playAnim("deathLoop");
    }
    if (!beingControlled) {
        // The timer grows only during sing poses and keeps its value in between. Neither sing nor
        // playAnim zeroes it, so a caller that wants a full hold for a new note has to reset
        // holdTimer itself.
        if (shown.starts_with("sing")) holdTimer += elapsed;
        if (holdTimer >= holdLimitSeconds()) {
            dance();
            holdTimer = 0;
        }
    }
    if (hasGun) fireGun();
    // The animation is asked for again because dance or fireGun may have changed it since the top
    // of this method.
    if (currentAnimation() == "hairFall" && currentFinished()) playAnim("danceRight");
    // Runs every frame: the argument list is built only for a script that has an update.
    if (interp && interp->variables.exists("update"))
        callInterp("update", rt::Value(rt::Array::of({rt::Value(elapsed), rt::Value(this)})));
    // Goes last, so the base class advances the animation chosen above in the same frame.
    FlxSprite::update(elapsed);
}

// Works through animationNotes as a queue in time order, taking at most one note per call once the
// song has passed its time. A note is an array with its time at index 0 and the value that picks
// the shot at index 1.
void Character::fireGun() {
    if (animationNotes && animationNotes->size() > 0) {
        rt::Value first = animationNotes->at(0);
        const rt::Array* note = first.asArray();
        if (note && Conductor::songPosition > note->at(0).asFloat()) {
            // A value of 2 or more starts from 3, a lower one from 1, and the random 0 or 1 is
            // added: 2 gives "shoot3" or "shoot4", 0 gives "shoot1" or "shoot2".
            int32_t shot = note->at(1).asFloat() >= 2 ? 3 : 1;
            shot += FlxG::random ? FlxG::random->intRange(0, 1, rt::Value()) : 0;
            playAnim("shoot" + std::to_string(shot), true);
            animationNotes->items().erase(animationNotes->items().begin());
        }
    }
    FlxAnimation* current = animation ? animation->get_curAnim() : nullptr;
    // A finished animation repeats its last three frames: one of 10 frames restarts at frame 7.
    if (current && current->finished) playAnim(current->name, false, false, current->get_numFrames() - 3);
}

// Flattens the notes of all sections of the "stress" chart into the queue fireGun reads. It
// appends, so a second call queues the same notes again. The sort is needed because fireGun looks
// only at the front entry.
void Character::loadMappedAnims() {
    rt::Value chart = Song::loadFromJson(curCharacter, "stress");
    if (!animationNotes) animationNotes = rt::make<rt::Array>();
    if (const rt::Array* sections = recordField(chart, "notes").asArray())
        for (const rt::Value& section : sections->items())
            if (const rt::Array* notes = recordField(section, "sectionNotes").asArray())
                for (const rt::Value& note : notes->items())
                    animationNotes->push(note);
    // Stable on the whole-millisecond key: the comparator below is not a strict ordering.
    std::stable_sort(animationNotes->items().begin(), animationNotes->items().end(),
                     [](const rt::Value& a, const rt::Value& b) { return sortAnims(a, b) < 0; });
}

// Never returns 0: times 1000.2 and 1000.9 share the key 1000 and give 1 in either order. The sort
// asks only for a result below 0, so such notes keep their chart order. An entry that is not an
// array counts as time 0.
int32_t Character::sortAnims(const rt::Value& a, const rt::Value& b) {
    auto timeOf = [](const rt::Value& note) {
        const rt::Array* list = note.asArray();
        return list ? list->at(0).asInt() : 0;
    };
    return timeOf(a) < timeOf(b) ? -1 : 1;
}

bool Character::get_stunned() const {
    rt::Ref<rt::Record> options = OptionsHandler::get_options();
    // set_stunned stores its value whatever the option says, so a stored true shows up once the
    // option is turned on.
    return options && options->get("useMissStun").truthy() ? stunned_ : false;
}

// Trades only the frame lists. Names and the entries in animOffsets stay put, so playing
// "singLEFT" then shows the other pose's frames with the offset of "singLEFT".
void Character::swapFrames(const std::string& first, const std::string& second) {
    FlxAnimation* a = animation ? animation->getByName(first) : nullptr;
    FlxAnimation* b = animation ? animation->getByName(second) : nullptr;
    // One pose of a pair alone has nothing to trade with.
    if (a && b) std::swap(a->frames, b->frames);
}

// Mirroring the picture makes a left pose point right, so the pairs trade frames to match the note
// directions again.
void Character::swapPlayerPoses() {
    swapFrames("singLEFT", "singRIGHT");
    if (hasAnimation("singRIGHTmiss")) swapFrames("singRIGHTmiss", "singLEFTmiss");
}

// Publishes the class to scripts under these names, so renaming one breaks scripts that use it.
// Construction goes through create, which means a character made by a script gets its init and
// first dance too. The default arguments listed here repeat those of the class declaration and
// have to be changed together with them.
RT_REFLECT(Character, "Character", "Character") {
    b.parent<FlxSprite>()
        .ctorRaw([](const rt::Args& a) -> rt::Ref<rt::Object> {
            return Character::create(a[0].asFloat(), a[1].asFloat(), a.has(2) ? a[2] : rt::Value("bf"),
                                     a[3].truthy());
        })
        .field("animOffsets", &Character::animOffsets)
        .field("debugMode", &Character::debugMode)
        .field("isPlayer", &Character::isPlayer)
        .field("curCharacter", &Character::curCharacter)
        .field("altAnim", &Character::altAnim)
        .field("altNum", &Character::altNum)
        .field("enemyOffsetX", &Character::enemyOffsetX)
        .field("enemyOffsetY", &Character::enemyOffsetY)
        .field("playerOffsetX", &Character::playerOffsetX)
        .field("playerOffsetY", &Character::playerOffsetY)
        .field("camOffsetX", &Character::camOffsetX)
        .field("camOffsetY", &Character::camOffsetY)
        .field("followCamX", &Character::followCamX)
        .field("followCamY", &Character::followCamY)
        .field("midpointX", &Character::midpointX)
        .field("midpointY", &Character::midpointY)
        .field("isCustom", &Character::isCustom)
        .field("holdTimer", &Character::holdTimer)
        .field("animationNotes", &Character::animationNotes)
        .field("like", &Character::like)
        .field("beNormal", &Character::beNormal)
        .field("enemyColor", &Character::enemyColor)
        .field("opponentColor", &Character::opponentColor)
        .field("playerColor", &Character::playerColor)
        .field("poisonColor", &Character::poisonColor)
        .field("poisonColorEnemy", &Character::poisonColorEnemy)
        .field("bfColor", &Character::bfColor)
        .field("likeGf", &Character::likeGf)
        .field("hasGun", &Character::hasGun)
        .property("stunned", &Character::get_stunned, &Character::set_stunned)
        .field("beingControlled", &Character::beingControlled)
        .field("gfEpicLevel", &Character::gfEpicLevel)
        .field("likeBf", &Character::likeBf)
        .field("isDie", &Character::isDie)
        .field("isPixel", &Character::isPixel)
        .field("interp", &Character::interp)
        .field("danced", &Character::danced)
        .staticMethod("getAnimInterp", &Character::getAnimInterp)
        .method("callInterp", &Character::callInterp)
        .method("addOffset", &Character::addOffset, {0.0, 0.0})
        .method("playAnim", &Character::playAnim, {false, false, 0})
        .method("sing", &Character::sing, {false, 0})
        .method("dance", &Character::dance)
        .method("update", &Character::update)
        .method("loadMappedAnims", &Character::loadMappedAnims)
        .staticMethod("sortAnims", &Character::sortAnims);
}
