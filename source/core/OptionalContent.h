#pragma once

#include "engine/atlas/FlxAtlasFrames.h"
#include "engine/audio/Sound.h"
#include "engine/render/BitmapData.h"

#include <string>
#include <vector>

class FlxGraphic;
class FlxSprite;

// Content a screen can do without, read by path through the file facade (confined to the working
// directory, with its case-insensitive fallback). A missing, out-of-scope or broken file gives
// one log line naming it, once per file however often it is asked for, and a defined fallback.
class OptionalContent {
  public:
    // The image; a blank 1 by 1 transparent one when it cannot be had.
    static rt::Ref<BitmapData> image(const std::string& path);
    // The image decoded once while the state lasts and shared through the bitmap cache under its
    // path, as QTBAssets::getGraphic; the blank one, cached the same way, when it cannot be had.
    static FlxGraphic* graphic(const std::string& path);
    // Sprite-sheet XML frames over the image; no frames over the blank image when either fails.
    static rt::Ref<FlxAtlasFrames> sparrow(const std::string& imagePath, const std::string& xmlPath);
    // The sound; null (nothing plays) when it cannot be had.
    static rt::Ref<Sound> sound(const std::string& path);
    // The text; empty when it cannot be had.
    static std::string text(const std::string& path);
    // The parsed JSON; null when it cannot be had or does not parse.
    static rt::Value json(const std::string& path);
    // The text's trimmed lines; none when it cannot be had.
    static std::vector<std::string> lines(const std::string& path);
    // The sprite shows the image, or the blank one.
    static FlxSprite& loadImage(FlxSprite& sprite, const std::string& path);
    // Plays a one-shot sound, freed when it ends; nothing when it cannot be had.
    static void playSound(const std::string& path, double volume);
    // The same with a sound read once (a key's sound, pressed again and again); nothing for null.
    static void playSound(const rt::Ref<Sound>& sound, double volume);
};
