/*
 * Builds sprite-sheet frames from an image and a description in one of two formats: Sparrow XML,
 * or packer text with a line such as "name = x y w h" for each frame. Both readers get the graphic
 * from the bitmap front end, fetch the text through `readDescription` and add one frame per entry
 * to a new collection. A description that does not parse throws an error that says where it came
 * from.
 */
#include "engine/atlas/FlxAtlasFrames.h"

#include "engine/core/FlxG.h"
#include "engine/platform/FileGate.h"
#include "engine/render/FlxBitmapFrontEnd.h"
#include "runtime/Error.h"

#include <pugixml.hpp>

#include <sstream>

// Text with a line break is taken as the description itself; a single line is first tried as a
// path. Errors other than `Refused` reach the caller.
std::string FlxAtlasFrames::readDescription(const std::string& description) {
    if (description.find('\n') != std::string::npos) return description;
    try {
        return FileGate::read(description);
    } catch (const FileGate::Refused&) {
        return description; // names no file it may read: the text itself
    }
}

namespace {

// Picks the name shown in errors: the given origin, else the path, else the graphic's key, because
// text of many lines would swamp the message.
std::string originOf(const std::string& origin, const std::string& description, const FlxGraphic& graphic) {
    if (!origin.empty()) return origin;
    return description.find('\n') == std::string::npos ? description : graphic.key;
}

} // namespace

rt::Ref<FlxAtlasFrames> FlxAtlasFrames::fromSparrow(rt::Value source, const std::string& description,
                                                    const std::string& origin) {
    FlxGraphic* graphic = FlxG::bitmap->add(source, false, "");
    std::string xml = readDescription(description);
    pugi::xml_document doc;
    auto parsed = doc.load_string(xml.c_str());
    if (!parsed)
        throw rt::Error(originOf(origin, description, *graphic) + ": the sprite-sheet XML does not parse: " +
                        parsed.description() + " at offset " + std::to_string(parsed.offset));
    auto out = rt::make<FlxAtlasFrames>(graphic);
    // A missing TextureAtlas element gives an empty pugixml node, so the loop does not run and the
    // collection stays empty. A missing numeric attribute reads as 0.
    for (auto tex : doc.child("TextureAtlas").children("SubTexture")) {
        FlxRect region(tex.attribute("x").as_double(), tex.attribute("y").as_double(),
                       tex.attribute("width").as_double(), tex.attribute("height").as_double());
        bool rotated = std::string(tex.attribute("rotated").as_string()) == "true";
        // Tests that the attribute is present, not its value, so frameX="0" still counts as
        // trimmed and takes its full size from frameWidth and frameHeight.
        bool trimmed = bool(tex.attribute("frameX"));
        double sx = 0, sy = 0, sw = region.width, sh = region.height;
        if (trimmed) {
            sx = tex.attribute("frameX").as_double();
            sy = tex.attribute("frameY").as_double();
            sw = tex.attribute("frameWidth").as_double();
            sh = tex.attribute("frameHeight").as_double();
        } else if (rotated) {
            // A rotated region lies on its side in the sheet: 40 by 100 there is a frame of 100 by
            // 40. Trimmed frames skip this and use the size the XML states.
            std::swap(sw, sh);
        }
        // The sign is turned round: a frameX of -5 is passed on as 5, the region's inset from the
        // full frame's left edge.
        out->addAtlasFrame(region, sw, sh, -sx, -sy, tex.attribute("name").as_string(), rotated ? -90 : 0);
    }
    return out;
}

rt::Ref<FlxAtlasFrames> FlxAtlasFrames::fromSpriteSheetPacker(rt::Value source,
                                                              const std::string& description,
                                                              const std::string& origin) {
    FlxGraphic* graphic = FlxG::bitmap->add(source, false, "");
    std::istringstream lines(readDescription(description));
    auto out = rt::make<FlxAtlasFrames>(graphic);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        auto eq = line.find('=');
        // Lines without "=", such as blank ones, are skipped but still counted, so the number in
        // an error matches the text.
        if (eq == std::string::npos) continue;
        std::string name = line.substr(0, eq);
        // The cast matters because std::isspace is undefined for negative values, which bytes of
        // non-ASCII names can be where char is signed.
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
            name.pop_back();
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front())))
            name.erase(0, 1);
        std::istringstream nums(line.substr(eq + 1));
        double x, y, w, h;
        // Reading stops after four numbers, so a trailing carriage return does no harm. "idle_0 =
        // 64 0 32 48" gives a 32 by 48 frame at x 64; three numbers throw.
        if (!(nums >> x >> y >> w >> h))
            throw rt::Error(originOf(origin, description, *graphic) + ":" + std::to_string(lineNo) +
                            ": a packer atlas line needs a name and four numbers: " + line);
        // This format has no trimming or rotation, so the full size equals the region's.
        out->addAtlasFrame(FlxRect(x, y, w, h), w, h, 0, 0, name, 0);
    }
    return out;
}

RT_REFLECT(FlxAtlasFrames, "FlxAtlasFrames", "flixel.graphics.frames.FlxAtlasFrames") {
    b.parent<FlxFramesCollection>()
        .staticMethod("fromSparrow", &FlxAtlasFrames::fromSparrow, {""})
        .staticMethod("fromSpriteSheetPacker", &FlxAtlasFrames::fromSpriteSheetPacker, {""});
}
