// Any atlas description, read as sprite-sheet XML and as packer text over one small image, gives
// frames or fails with rt::Error naming the description's file.
#include "engine/atlas/FlxAtlasFrames.h"
#include "engine/render/BitmapData.h"
#include "runtime/Error.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void expectNamed(const rt::Error& e) {
    if (std::string(e.what()).rfind("fuzz.xml", 0) != 0) {
        std::fprintf(stderr, "atlas error without its file: %s\n", e.what());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static rt::Ref<BitmapData> image = rt::make<BitmapData>(64, 64, true, 0);
    // A line break marks the description as text, not the path of a file.
    std::string text = "\n" + std::string(reinterpret_cast<const char*>(data), size);
    try {
        FlxAtlasFrames::fromSparrow(rt::Value(image), text, "fuzz.xml");
    } catch (const rt::Error& e) {
        expectNamed(e);
    }
    try {
        FlxAtlasFrames::fromSpriteSheetPacker(rt::Value(image), text, "fuzz.xml");
    } catch (const rt::Error& e) {
        expectNamed(e);
    }
    return 0;
}
