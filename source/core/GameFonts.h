#pragma once

// The font families the content names ("VCR OSD Mono" ...), each a file of the pack in
// assets/fonts/; any other name is still a path or the engine's default font.
class GameFonts {
  public:
    struct Family {
        const char* name;
        const char* file;
    };
    static const Family families[3];
    // Makes every family name open its file; the game does it before its first text.
    static void registerFamilies();
};
