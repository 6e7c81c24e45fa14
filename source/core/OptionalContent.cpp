/*
 * Loads images, sounds, text and JSON so that a failure gives a usable fallback instead of an
 * exception. Most loaders pass a read function and a fallback to orFallback(), which catches the
 * error and has report() log it. graphic() and loadImage() build on image(), and playing by path
 * builds on sound(), so they take over those fallbacks.
 */
#include "source/core/OptionalContent.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/render/FlxBitmapFrontEnd.h"
#include "engine/render/FlxGraphic.h"
#include "engine/scene/FlxSprite.h"
#include "runtime/Log.h"
#include "runtime/LogOnce.h"
#include "source/core/Bytes.h"
#include "source/core/CoolUtil.h"
#include "source/core/DynamicAtlasFrames.h"
#include "source/core/JsonFile.h"
#include "source/core/QTBAssets.h"

namespace {

// The fallback's line, once per file and fallback.
void report(const std::string& path, const std::string& why, const char* fallback) {
    // The whole line is the key for logging once, so the same path is logged again if its reason
    // or fallback differs.
    std::string line = path + ": " + why + "; " + fallback;
    if (rt::LogOnce::first(line)) RT_LOG(line);
}

// Only rt::Error is turned into the fallback; other exceptions pass through. `otherwise` is built
// by the caller before the read, even when the read succeeds.
template <class T, class F> T orFallback(const std::string& path, const char* fallback, T otherwise, F read) {
    try {
        return read();
    } catch (const rt::Error& e) {
        report(path, e.what(), fallback);
    }
    return otherwise;
}

// A new bitmap on each call, so no two users share one that either could change.
rt::Ref<BitmapData> blank() {
    return rt::make<BitmapData>(1, 1, true, 0);
}

} // namespace

rt::Ref<BitmapData> OptionalContent::image(const std::string& path) {
    // Decoded here rather than by the facade, so the one line names the decoder's reason.
    return orFallback(path, "showing nothing", blank(), [&] {
        auto bytes = QTBAssets::getBytes(path);
        return BitmapData::fromBytes(std::vector<uint8_t>(bytes->data.begin(), bytes->data.end()), path);
    });
}

FlxGraphic* OptionalContent::graphic(const std::string& path) {
    // The cache is asked first, which spares the decoding. A blank image is cached under the path
    // as well, so a missing file is not tried again while its entry lasts.
    if (FlxGraphic* cached = FlxG::bitmap->get(path)) return cached;
    return FlxG::bitmap->add(rt::Value(image(path)), false, path);
}

rt::Ref<FlxAtlasFrames> OptionalContent::sparrow(const std::string& imagePath, const std::string& xmlPath) {
    // Kept as a function so the blank graphic is built only after a failure. The graphic is unique
    // and stays out of the bitmap cache, where an empty key would name no file.
    auto none = [] {
        auto bitmap = blank();
        auto graphic = FlxGraphic::fromBitmapData(bitmap.get(), true, "", false);
        return rt::make<FlxAtlasFrames>(graphic);
    };
    // The image is read inside the guarded part too, so its failure also gives no frames, and that
    // log line starts with the XML path.
    auto frames = orFallback(xmlPath, "no frames", rt::Ref<FlxAtlasFrames>(), [&] {
        // A description that is no file would be taken as XML text.
        if (!QTBAssets::exists(xmlPath)) throw rt::Error(QTBAssets::readFailure(xmlPath));
        return DynamicAtlasFrames::fromSparrow(rt::Value(QTBAssets::getBitmapData(imagePath)), xmlPath);
    });
    return frames ? frames : none();
}

rt::Ref<Sound> OptionalContent::sound(const std::string& path) {
    return orFallback(path, "nothing plays", rt::Ref<Sound>(), [&] { return QTBAssets::getSound(path); });
}

std::string OptionalContent::text(const std::string& path) {
    return orFallback(path, "using an empty text", std::string(), [&] { return QTBAssets::getText(path); });
}

rt::Value OptionalContent::json(const std::string& path) {
    return orFallback(path, "using nothing", rt::Value(), [&] { return JsonFile::read(path); });
}

std::vector<std::string> OptionalContent::lines(const std::string& path) {
    return orFallback(path, "using no lines", std::vector<std::string>(),
                      [&] { return CoolUtil::coolTextFile(path); });
}

FlxSprite& OptionalContent::loadImage(FlxSprite& sprite, const std::string& path) {
    sprite.loadGraphic(rt::Value(image(path)));
    return sprite;
}

void OptionalContent::playSound(const std::string& path, double volume) {
    playSound(sound(path), volume);
}

void OptionalContent::playSound(const rt::Ref<Sound>& sound, double volume) {
    // The sound is wrapped without looping and with auto-destroy on. A missing front end is
    // treated like a missing sound.
    if (sound && FlxG::sound) FlxG::sound->play(rt::Value(sound), volume, false, nullptr, true, rt::Value());
}
