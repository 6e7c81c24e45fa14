/*
 * Copies three fonts and two licence texts from the fixed paths of Debian packages to asset paths,
 * then writes a README describing them.
 */
#include "FontPack.h"

void writeFontPack(const PackWriter& out) {
    out.copy(fonts::kMono, "assets/fonts/vcr.ttf");
    out.copy(fonts::kSansBold, "assets/fonts/pixel.ttf");
    out.copy(fonts::kRound, "assets/fonts/bazzle.ttf");
    out.copy("/usr/share/doc/fonts-dejavu-core/copyright", "assets/fonts/LICENSE-DejaVu.txt");
    out.copy("/usr/share/doc/fonts-freefont-ttf/copyright", "assets/fonts/LICENSE-FreeFont.txt");
    // The table is plain text, not built from the copies above, so a changed font source needs its
    // row changed by hand.
    out.text("assets/fonts/README.md",
             "# Fonts\n\n"
             "| file | family the game asks for | source (Debian package) |\n"
             "|---|---|---|\n"
             "| `vcr.ttf` | \"VCR OSD Mono\" | DejaVu Sans Mono Bold (fonts-dejavu-core) |\n"
             "| `pixel.ttf` | \"Pixel Arial 11 Bold\" | FreeSans Bold (fonts-freefont-ttf) |\n"
             "| `bazzle.ttf` | \"Bazzle\" | DejaVu Sans Bold (fonts-dejavu-core) |\n\n"
             "Licences: `LICENSE-DejaVu.txt` and `LICENSE-FreeFont.txt`, copied from the packages.\n");
}
