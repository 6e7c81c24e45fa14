// What a play-state script sees: constants, the play state's values when it loads, empty default
// callbacks, and the functions that change the stage.
#include "source/play/PlayState.h"

#include "engine/app/Application.h"
#include "engine/core/FlxG.h"
#include "runtime/Log.h"
#include "runtime/NumberText.h"
#include "runtime/Registry.h"
#include "source/core/ShaderHandler.h"
#include "source/play/RecordField.h"
#include "source/rules/Conductor.h"

#include <cmath>
#include <functional>

namespace {

// Each character has its own bit, so one number can name several: 1 | 4 = 5 means gf and dad.
// addSprite tests the bits one by one.
constexpr int32_t behindGf = 1, behindBf = 2, behindDad = 4;

// An empty callback: the script replaces it by declaring a function of the same name.
rt::Value doNothing(const std::string& name) {
    return rt::Value(rt::makeFunction(name, [](const rt::Args&) { return rt::Value(); }));
}

} // namespace

// Has to run before the script is executed, so that its top-level code can already use these names
// and its own functions can replace the empty callbacks. The table is filled once per call;
// nothing here refreshes an entry such as curStep or curBeat later.
void PlayState::bindScriptInterface(script::Interp& in, const std::string& path) {
    script::Variables& vars = in.variables;
    // The functions and currentPlayState hold the play state weakly: the scripts live in its table.
    rt::Weak<PlayState> weak(this);
    // Wraps a body so that each call first looks up the play state through the weak reference.
    // Once the play state is gone, a script that still holds the function gets a null value and
    // the body does not run.
    auto bind = [&](const std::string& name, std::function<rt::Value(PlayState&, const rt::Args&)> body) {
        vars.set(name, rt::Value(rt::makeFunction(name, [weak, body](const rt::Args& args) {
                     PlayState* self = weak.get();
                     return self ? body(*self, args) : rt::Value();
                 })));
    };
    vars.set("BEHIND_GF", rt::Value(behindGf));
    vars.set("BEHIND_BF", rt::Value(behindBf));
    vars.set("BEHIND_DAD", rt::Value(behindDad));
    // All three bits together, 1 | 2 | 4 = 7, so addSprite lifts every character above the new
    // sprite.
    vars.set("BEHIND_ALL", rt::Value(behindGf | behindBf | behindDad));
    vars.set("BEHIND_NONE", rt::Value(0));
    bind("switchCharacter", [](PlayState& s, const rt::Args& a) {
        s.switchCharacter(a[0].toString(), a[1].toString());
        return rt::Value();
    });
    vars.set("difficulty", rt::Value(storyDifficulty));
    vars.set("bpm", rt::Value(Conductor::bpm));
    vars.set("songData", SONG);
    vars.set("curSong", recordField(SONG, "song"));
    vars.set("curStep", rt::Value(0));
    vars.set("curBeat", rt::Value(0));
    vars.set("camHUD", rt::Value(camHUD));
    bind("setPresence", [](PlayState& s, const rt::Args& a) {
        // The text is stored before the update so that updatePrecence already finds it. The member
        // is static, so the text is shared by all play states and not tied to this one.
        customPrecence = a[0].toString();
        s.updatePrecence();
        return rt::Value();
    });
    vars.set("showOnlyStrums", rt::Value(false));
    vars.set("playerStrums", rt::Value(playerStrums));
    vars.set("enemyStrums", rt::Value(enemyStrums));
    vars.set("mustHit", rt::Value(false));
    // Falls back to 0 when the strum line does not exist at the time the script is loaded.
    vars.set("strumLineY", rt::Value(strumLine ? strumLine->y : 0.0));
    vars.set("hscriptPath", rt::Value(path));
    // Made without bind because it needs nothing from the play state, so it does not depend on the
    // play state still being there.
    vars.set("startShader", rt::Value(rt::makeFunction("startShader", [](const rt::Args& a) {
                 return rt::Value(rt::make<ShaderHandler>(a[0].toString()));
             })));
    vars.set("boyfriend", rt::Value(boyfriend));
    vars.set("gf", rt::Value(gf));
    vars.set("dad", rt::Value(dad));
    vars.set("vocals", rt::Value(vocals));
    vars.set("gfSpeed", rt::Value(gfSpeed));
    bind("tweenCamIn", [](PlayState& s, const rt::Args&) {
        s.tweenCamIn();
        return rt::Value();
    });
    vars.set("health", rt::Value(health));
    vars.set("iconP1", rt::Value(iconP1));
    vars.set("iconP2", rt::Value(iconP2));
    vars.setWeak("currentPlayState", this);
    vars.set("PlayState", rt::Registry::classValue(rt::classOf<PlayState>()));
    vars.set("window", Application::current().get_window());
    // Offered as a function and not as a variable, so a script reads the flag as it is at the
    // moment of the call.
    bind("isInCutscene", [](PlayState& s, const rt::Args&) { return rt::Value(s.inCutscene); });
    RT_LOG("set vars");

    vars.set("camZooming", rt::Value(false));
    // callHscript logs and skips a function that the table lacks. With these defaults in place,
    // calls such as playerTwoSing pass quietly through scripts that do not declare them.
    for (const char* callback :
         {"start", "beatHit", "update", "stepHit", "playerTwoTurn", "playerTwoMiss", "playerTwoSing",
          "playerOneTurn", "playerOneMiss", "playerOneSing", "noteHit"})
        vars.set(callback, doNothing(callback));
    bind("addSprite", [](PlayState& s, const rt::Args& a) {
        s.addSprite(a[0].as<FlxBasic>(), a[1].asInt());
        return rt::Value();
    });
    bind("add", [](PlayState& s, const rt::Args& a) { return rt::Value(s.add(a[0].as<FlxBasic>())); });
    bind("remove", [](PlayState& s, const rt::Args& a) {
        return rt::Value(s.remove(a[0].as<FlxBasic>(), a[1].truthy()));
    });
    bind("insert", [](PlayState& s, const rt::Args& a) {
        return rt::Value(s.insert(a[0].asInt(), a[1].as<FlxBasic>()));
    });
    bind("setDefaultZoom", [](PlayState& s, const rt::Args& a) {
        s.setDefaultZoom(a[0].isNumber() ? a[0].asFloat() : 0);
        return rt::Value();
    });
    bind("removeSprite", [](PlayState& s, const rt::Args& a) {
        s.removeSprite(a[0].as<FlxBasic>());
        return rt::Value();
    });
    bind("getHaxeActor", [](PlayState& s, const rt::Args& a) { return s.getHaxeActor(a[0].toString()); });
    bind("instancePluginClass", [](PlayState& s, const rt::Args& a) {
        // When the second argument is not an array, the class is created with an empty argument
        // list.
        const rt::Array* list = a[1].asArray();
        return s.instanceExClass(a[0].toString(), list ? list->items() : std::vector<rt::Value>());
    });
    bind("scaleChar", [](PlayState& s, const rt::Args& a) {
        s.scaleChar(a[0].toString(), a[1].isNumber() ? a[1].asFloat() : 0);
        return rt::Value();
    });
    bind("swapChar", [](PlayState& s, const rt::Args& a) {
        s.swapChar(a[0].toString(), a[1].toString());
        return rt::Value();
    });
    RT_LOG("set stuff");
}

// Later members of the group are drawn on top, so order alone decides what covers what. With
// position 5, gf and dad are removed, the sprite is added, then gf and dad again: both end up in
// front of it while boyfriend stays behind. With 0 the sprite goes in front of all three.
void PlayState::addSprite(FlxBasic* sprite, int32_t position) {
    // Each character the bits name is taken out (closing the gap) and put back above the sprite.
    std::pair<int32_t, Character*> behind[] = {
        {behindGf, gf.get()}, {behindDad, dad.get()}, {behindBf, boyfriend.get()}};
    // Removal closes the gap because a group's add reuses an empty slot. A slot left open would
    // put the sprite at the character's old depth instead of at the end.
    for (auto [bit, character] : behind)
        if ((position & bit) && character) remove(character, true);
    // Without a sprite the call still moves the named characters to the front.
    if (sprite) add(sprite);
    // They return in the order of the array, so gf ends up lowest, then dad, then boyfriend,
    // whatever their order was before.
    for (auto [bit, character] : behind)
        if ((position & bit) && character) add(character);
}

// The slot stays empty instead of being closed, so the other members keep their indexes. The
// sprite is taken out but not destroyed, and a script may add it again.
void PlayState::removeSprite(FlxBasic* sprite) {
    if (sprite) remove(sprite, false);
}

void PlayState::setDefaultZoom(double zoom) {
    // Stored even when there is no camera to apply it to.
    defaultCamZoom = zoom;
    if (FlxG::camera) FlxG::camera->set_zoom(zoom);
}

// Tries the character names first, then reads the text as an index into strumLineNotes, so "2"
// gives the third receptor. An index outside the group gives a null value.
rt::Value PlayState::getHaxeActor(const std::string& name) {
    if (name == "bf" || name == "boyfriend") return rt::Value(boyfriend);
    if (name == "dad") return rt::Value(dad);
    if (name == "gf" || name == "girlfriend") return rt::Value(gf);
    int32_t index = 0;
    // Text that is neither a known name nor a number ends up as index 0, the first receptor.
    if (!rt::parseIntPrefix(name, index)) index = 0;
    if (!strumLineNotes || index < 0 || size_t(index) >= strumLineNotes->members.size()) return rt::Value();
    return rt::Value(strumLineNotes->members[size_t(index)]);
}

// Only the full slot names work here; the short "bf" and the long "girlfriend" that getHaxeActor
// accepts do nothing.
void PlayState::scaleChar(const std::string& slot, double factor) {
    Character* character = slot == "boyfriend" ? boyfriend.get()
                           : slot == "dad"     ? dad.get()
                           : slot == "gf"      ? gf.get()
                                               : nullptr;
    if (!character) return;
    // Taking the character out and adding it again also moves it to the front of the stage, above
    // sprites added earlier.
    remove(character, true);
    // Only a width is given, and the height follows in proportion. A width of 400 with factor 1.5
    // becomes 600, cut to a whole number.
    character->setGraphicSize(rt::Value(character->width * factor).asInt());
    // The position is multiplied too, so y 100 with factor 1.5 becomes 150; x is left alone.
    character->y *= factor;
    add(character);
}
