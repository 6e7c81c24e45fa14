// Writes the default content pack into <root>/assets (and <root>/VERSION), where <root> is the
// folder the game runs in. Every file is made here from code; running it twice gives the same bytes.
#include "AudioPack.h"
#include "CharacterPack.h"
#include "DataPack.h"
#include "FontPack.h"
#include "GlyphPack.h"
#include "MenuPack.h"
#include "PackWriter.h"
#include "UiPack.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

// Exit codes: 2 for a refused command line, before any part runs, 1 when a part throws, 0
// otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: contentgen <game folder> [part...]\n"
                             "parts: data fonts glyphs characters ui menus audio (default: all)\n");
        return 2;
    }
    // Normalising turns "game/assets/." into "game/assets/", whose filename is empty because of
    // the trailing slash, so the next step drops to the parent path to let the check see "assets".
    // Only this check uses root.
    std::filesystem::path root = std::filesystem::absolute(argv[1]).lexically_normal();
    if (root.filename().empty()) root = root.parent_path();
    if (root.filename() == "assets") {
        std::fprintf(stderr, "contentgen: %s: give the game folder that holds assets/, not assets/ itself\n",
                     argv[1]);
        return 2;
    }
    PackWriter out(argv[1]);
    // Parts run in table order, whatever the argument order: "audio data" writes data first, and a
    // name given twice still runs once.
    const std::pair<const char*, std::function<void(const PackWriter&)>> parts[] = {
        {"data", writeDataPack},    {"fonts", writeFontPack},
        {"glyphs", writeGlyphPack}, {"characters", writeCharacterPack},
        {"ui", writeUiPack},        {"menus", writeMenuPack},
        {"audio", writeAudioPack}};
    try {
        for (auto& [name, write] : parts) {
            // With no part named, argc is 2 and every part is wanted.
            bool wanted = argc == 2;
            for (int i = 2; i < argc; ++i)
                wanted = wanted || std::strcmp(argv[i], name) == 0;
            if (!wanted) continue;
            std::printf("contentgen: %s\n", name);
            // Flushed so the part's name shows before its work starts, even when stdout is
            // buffered.
            std::fflush(stdout);
            write(out);
        }
    } catch (const std::exception& e) {
        // An exception ends the loop, so later parts are not run.
        std::fprintf(stderr, "contentgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
