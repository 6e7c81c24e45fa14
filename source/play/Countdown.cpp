/*
 * Maps a beat number to its image and sound, and works out which files those are. The functions
 * keep no state and reach the disk only through the exists callback, so the choice depends on the
 * arguments alone.
 */
#include "source/play/Countdown.h"

namespace {

constexpr const char* packFolder = "assets/images/custom_ui/ui_packs/";
constexpr std::array<const char*, 3> builtInImages{"assets/images/ready.png", "assets/images/set.png",
                                                   "assets/images/go.png"};
constexpr std::array<const char*, 4> soundNames{"intro3", "intro2", "intro1", "introGo"};

} // namespace

Countdown::Tick Countdown::tick(int counter) {
    switch (counter) {
    case 0:
        return {std::nullopt, 0};
    case 1:
        return {0, 1};
    case 2:
        return {1, 2};
    case 3:
        return {2, 3};
    default:
        // Any other beat gives a tick with neither image nor sound.
        return {};
    }
}

std::array<std::string, 3> Countdown::images(const rt::Value& uiJson, const std::string& uiType,
                                             const Exists& exists) {
    rt::Value entry = uiJson.get(uiType);
    if (!entry.isRecord()) entry = uiJson.get("default");
    std::array<std::string, 3> out;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = builtInImages[i];
    if (!entry.isRecord()) return out;
    const std::string base = packFolder + entry.get("uses").toString();
    const bool pixel = entry.get("isPixel").truthy();
    const std::array<const char*, 3> names =
        pixel ? std::array<const char*, 3>{"/ready-pixel.png", "/set-pixel.png", "/date-pixel.png"}
              : std::array<const char*, 3>{"/ready.png", "/set.png", "/go.png"};
    // Each image is checked on its own, so a pack with only set.png shows that one between the
    // built-in ready and go.
    for (size_t i = 0; i < out.size(); ++i)
        if (exists(base + names[i])) out[i] = base + names[i];
    return out;
}

bool Countdown::pixelSuffix(const rt::Value& uiJson, const std::string& uiType, bool pixelUI) {
    // Unlike images(), this does not fall back to the "default" entry.
    return pixelUI && uiJson.get(uiType).isRecord();
}

std::array<std::string, 4> Countdown::sounds(const std::string& uses, bool pixel, const Exists& exists) {
    const std::string suffix = pixel ? "-pixel" : "";
    const std::string folder = std::string(packFolder) + uses + "/";
    // The first sound stands for the whole set, so pack and built-in sounds never mix. The
    // built-in names take no suffix, even when pixel is true.
    const bool own = exists(folder + soundNames[0] + suffix + ".ogg");
    std::array<std::string, 4> out;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = own ? folder + soundNames[i] + suffix + ".ogg"
                     : std::string("assets/sounds/") + soundNames[i] + ".ogg";
    return out;
}
