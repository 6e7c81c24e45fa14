/*
 * Holds the table of font names and files and hands each pair to the engine's font library.
 */
#include "source/core/GameFonts.h"

#include "engine/scene/FontLibrary.h"

const GameFonts::Family GameFonts::families[3] = {
    {"VCR OSD Mono", "assets/fonts/vcr.ttf"},
    {"Pixel Arial 11 Bold", "assets/fonts/pixel.ttf"},
    {"Bazzle", "assets/fonts/bazzle.ttf"},
};

// A family added to the table needs the array size raised in the header too.
void GameFonts::registerFamilies() {
    for (auto& f : families)
        FontLibrary::registerFont(f.name, f.file);
}
