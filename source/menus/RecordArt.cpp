/*
 * Maps a week and a full-combo level to art paths and medals. It touches no files itself: the
 * caller's exists function answers whether a path is there, which lets the caller cache the
 * answers.
 */
#include "source/menus/RecordArt.h"

namespace {
std::string weekFile(int32_t week, const std::string& name, const char* extension) {
    return std::string(RecordArt::folder) + "week" + std::to_string(week) + "-" + name + extension;
}
std::string defaultFile(const std::string& name, const char* extension) {
    return std::string(RecordArt::folder) + "default-" + name + extension;
}
} // namespace

RecordArt::Medals RecordArt::medals(int32_t fcLevel) {
    // Level 1 earns the sticker alone, 2 and 3 the gold disc, 4 adds the shine and 5 the second
    // shine; 0 earns nothing.
    Medals m;
    m.gold = fcLevel >= 2;
    m.shine = fcLevel >= 4;
    m.doubleShine = fcLevel == 5;
    m.sticker = fcLevel == 1;
    return m;
}

std::string RecordArt::part(int32_t week, const std::string& name,
                            const std::function<bool(const std::string&)>& exists) {
    if (week != -1) {
        std::string own = weekFile(week, name, ".png");
        if (exists(own)) return own;
    }
    return defaultFile(name, ".png");
}

RecordArt::Files RecordArt::files(int32_t week, bool gold,
                                  const std::function<bool(const std::string&)>& exists) {
    Files f;
    f.disc = part(week, gold ? "gold" : "record", exists);
    f.center = part(week, "center", exists);
    f.sticker = part(week, "almost", exists);
    f.shineImage = defaultFile("shine", ".png");
    f.shineAtlas = defaultFile("shine", ".xml");
    if (week != -1) {
        std::string image = weekFile(week, "shine", ".png");
        std::string atlas = weekFile(week, "shine", ".xml");
        // Image and atlas change together, since an atlas holds the frame positions of its own
        // image.
        if (exists(image) && exists(atlas)) {
            f.shineImage = image;
            f.shineAtlas = atlas;
        }
    }
    return f;
}
