/*
 * Builds asset identifiers by joining strings. Most key helpers add a folder and an extension and
 * pass the result to getPath, which picks the library: the caller's if one is given, else the
 * current level's, then "shared", then the plain path under "assets/". The registry is asked only
 * during that search. Songs and fonts skip it, as their places are fixed. The atlas loaders pair
 * an image identifier with that of its description file and hand both to DynamicAtlasFrames.
 */
#include "source/core/Paths.h"

#include "engine/core/FlxG.h"
#include "engine/fx/FlxRandom.h"
#include "runtime/Convert.h"
#include "source/core/DynamicAtlasFrames.h"

#include <algorithm>
#include <cctype>

std::optional<std::string> Paths::currentLevel;
std::function<bool(const std::string&, const std::string&)> Paths::registry;

namespace {

std::string lowerCase(std::string s) {
    // std::tolower is defined only for unsigned char values and EOF; a plain char above 127 may be
    // negative, so each byte is read as unsigned first.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool registered(const std::string& id, const std::string& type) {
    // An unset registry answers false here, since calling an empty std::function would throw;
    // getPath then ends at the preload path.
    return Paths::registry && Paths::registry(id, type);
}

} // namespace

void Paths::setCurrentLevel(const std::string& name) {
    currentLevel = lowerCase(name);
}

// With no library given and the level "week2", "images/a.png" is tried as
// "week2:assets/week2/images/a.png", then "shared:assets/shared/images/a.png", and ends as
// "assets/images/a.png".
std::string Paths::getPath(const std::string& file, const std::string& type, const rt::Value& library) {
    // A given library wins outright: the registry is not asked and there is no fallback to another
    // library.
    if (!library.isNull()) return getLibraryPath(file, library);
    if (currentLevel) {
        std::string level = getLibraryPathForce(file, *currentLevel);
        if (registered(level, type)) return level;
        std::string shared = getLibraryPathForce(file, "shared");
        if (registered(shared, type)) return shared;
    }
    // The last resort is returned without asking the registry, so a result from here does not
    // prove that the asset exists.
    return getPreloadPath(file);
}

std::string Paths::getLibraryPath(const std::string& file, const rt::Value& library) {
    std::string name = library.isNull() ? "preload" : library.toString();
    // Both names stand for the base folder, whose identifiers carry no library prefix: "a.txt"
    // becomes "assets/a.txt".
    if (name == "preload" || name == "default") return getPreloadPath(file);
    return getLibraryPathForce(file, name);
}

std::string Paths::getLibraryPathForce(const std::string& file, const std::string& library) {
    // The library appears twice, as the prefix before the colon and as the folder under assets.
    return library + ":assets/" + library + "/" + file;
}

std::string Paths::getPreloadPath(const std::string& file) {
    return "assets/" + file;
}

std::string Paths::file(const std::string& file, const std::string& type, const rt::Value& library) {
    return getPath(file, type, library);
}

std::string Paths::txt(const std::string& key, const rt::Value& library) {
    return getPath("data/" + key + ".txt", "TEXT", library);
}

std::string Paths::xml(const std::string& key, const rt::Value& library) {
    return getPath("data/" + key + ".xml", "TEXT", library);
}

std::string Paths::json(const std::string& key, const rt::Value& library) {
    return getPath("data/" + key + ".json", "TEXT", library);
}

std::string Paths::sound(const std::string& key, const rt::Value& library) {
    return getPath("sounds/" + key + "." + SOUND_EXT, "SOUND", library);
}

std::string Paths::music(const std::string& key, const rt::Value& library) {
    // The type counts as well as the path: a level or shared entry is taken only if the registry
    // holds it as "MUSIC".
    return getPath("music/" + key + "." + SOUND_EXT, "MUSIC", library);
}

std::string Paths::voices(const std::string& song) {
    // Song folders are lower case, so "MySong" gives "songs:assets/songs/mysong/Voices.ogg".
    return "songs:assets/songs/" + lowerCase(song) + "/Voices." + SOUND_EXT;
}

std::string Paths::inst(const std::string& song) {
    return "songs:assets/songs/" + lowerCase(song) + "/Inst." + SOUND_EXT;
}

std::string Paths::image(const std::string& key, const rt::Value& library) {
    return getPath("images/" + key + ".png", "IMAGE", library);
}

std::string Paths::font(const std::string& key) {
    return "assets/fonts/" + key;
}

std::string Paths::soundRandom(const std::string& key, int32_t min, int32_t max, const rt::Value& library) {
    if (!FlxG::random) throw rt::Error("Paths.soundRandom: the engine's random generator is not started");
    // The number is joined straight to the key: key "hit" and a drawn 2 name the sound "hit2".
    return sound(key + std::to_string(FlxG::random->intRange(min, max, rt::Value())), library);
}

// The identifiers go through the facade (its case lookup, its texts); what reaches the engine's
// parsers after it opens only through the file gate.
rt::Ref<FlxAtlasFrames> Paths::getSparrowAtlas(const std::string& key, const rt::Value& library) {
    // The image and its .xml are looked up separately, each with its own type, so without a given
    // library one may come from the level and the other from "shared".
    return DynamicAtlasFrames::fromSparrow(image(key, library),
                                           file("images/" + key + ".xml", "TEXT", library));
}

rt::Ref<FlxAtlasFrames> Paths::getPackerAtlas(const std::string& key, const rt::Value& library) {
    return DynamicAtlasFrames::fromSpriteSheetPacker(image(key, library),
                                                     file("images/" + key + ".txt", "TEXT", library));
}

namespace {

rt::Value optionalText(const std::optional<std::string>& text) {
    return text ? rt::Value(*text) : rt::Value();
}

} // namespace

RT_REFLECT(Paths, "Paths", "Paths") {
    // The binding takes an address, so the constant is copied into a static string that outlives
    // the registration.
    static const std::string soundExt = Paths::SOUND_EXT;
    b.staticField("SOUND_EXT", &soundExt)
        .staticProperty(
            "currentLevel", [] { return optionalText(Paths::currentLevel); },
            +[](rt::Value v) {
                // Null clears the level, after which getPath goes straight to the preload path.
                if (v.isNull())
                    Paths::currentLevel.reset();
                else
                    Paths::currentLevel = v.toString();
            })
        .staticMethod("setCurrentLevel", &Paths::setCurrentLevel)
        .staticMethod("getPath", &Paths::getPath)
        .staticMethod("getLibraryPath", &Paths::getLibraryPath)
        .staticMethod("getLibraryPathForce", &Paths::getLibraryPathForce)
        .staticMethod("getPreloadPath", &Paths::getPreloadPath)
        .staticMethod("file", &Paths::file, {"TEXT", rt::Value()})
        .staticMethod("txt", &Paths::txt, {rt::Value()})
        .staticMethod("xml", &Paths::xml, {rt::Value()})
        .staticMethod("json", &Paths::json, {rt::Value()})
        .staticMethod("sound", &Paths::sound, {rt::Value()})
        .staticMethod("soundRandom", &Paths::soundRandom, {0, 0, rt::Value()})
        .staticMethod("music", &Paths::music, {rt::Value()})
        .staticMethod("voices", &Paths::voices)
        .staticMethod("inst", &Paths::inst)
        .staticMethod("image", &Paths::image, {rt::Value()})
        .staticMethod("font", &Paths::font)
        .staticMethod("getSparrowAtlas", &Paths::getSparrowAtlas, {rt::Value()})
        .staticMethod("getPackerAtlas", &Paths::getPackerAtlas, {rt::Value()});
}
