#pragma once

#include "runtime/Binding.h"

#include <functional>
#include <optional>
#include <string>

class FlxAtlasFrames;

// Turns a short asset key into the identifier of an asset in the engine's asset registry: a path
// under "assets/", or one prefixed by an asset library.
class Paths {
    RT_STATIC_CLASS(Paths)
  public:
    static constexpr const char* SOUND_EXT = "ogg";
    // The current level's library, lower case; none at start, and nothing in the game sets it.
    static std::optional<std::string> currentLevel;
    // Whether the asset registry holds an asset of that identifier and type ("TEXT", "IMAGE",
    // "SOUND", "MUSIC"); start-up connects it to the engine's registry. Unset: nothing is held.
    static std::function<bool(const std::string& id, const std::string& type)> registry;

    static void setCurrentLevel(const std::string& name);
    static std::string getPath(const std::string& file, const std::string& type, const rt::Value& library);
    static std::string getLibraryPath(const std::string& file, const rt::Value& library);
    static std::string getLibraryPathForce(const std::string& file, const std::string& library);
    static std::string getPreloadPath(const std::string& file);
    static std::string file(const std::string& file, const std::string& type, const rt::Value& library);
    static std::string txt(const std::string& key, const rt::Value& library);
    static std::string xml(const std::string& key, const rt::Value& library);
    static std::string json(const std::string& key, const rt::Value& library);
    static std::string sound(const std::string& key, const rt::Value& library);
    static std::string soundRandom(const std::string& key, int32_t min, int32_t max,
                                   const rt::Value& library);
    static std::string music(const std::string& key, const rt::Value& library);
    static std::string voices(const std::string& song);
    static std::string inst(const std::string& song);
    static std::string image(const std::string& key, const rt::Value& library);
    static std::string font(const std::string& key);
    // The atlas of images/key.png with its .xml or .txt beside it, read through the file facade.
    static rt::Ref<FlxAtlasFrames> getSparrowAtlas(const std::string& key, const rt::Value& library);
    static rt::Ref<FlxAtlasFrames> getPackerAtlas(const std::string& key, const rt::Value& library);
};
