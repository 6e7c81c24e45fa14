#pragma once

#include "runtime/Value.h"
#include "source/play/NoteKind.h"

#include <optional>
#include <string>

class Note;

// Puts the chart's UI-pack art on a note: the pixel sheet with its frame numbers, or the shared
// atlas (read once per song) with its animation prefixes, kind rows over the plain scroll
// animations, then the pack's scale.
class NoteSkin {
  public:
    struct Request {
        NoteKind::Band band = NoteKind::Band::Plain;
        bool lift = false;    // the lift flag or the lift band
        rt::Value special;    // the special-note entry, null for other kinds
        rt::Value animSuffix; // atlas: prefix suffix; pixel: a frame number as text
        std::optional<int32_t> numSuffix;
    };
    static void apply(Note& note, const Request& request);
    // The pixel frame number a suffix text names: decimal, or hexadecimal after 0x; none when the
    // text does not begin with a number.
    static std::optional<int32_t> frameNumber(const std::string& text);

  private:
    static void applyPixel(Note& note, const std::string& folder, const Request& request);
    static void applyAtlas(Note& note, const std::string& folder, const Request& request);
};
