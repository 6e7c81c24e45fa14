/*
 * Picks the UI pack folder named by the song's uiType and dresses the note from it along one of
 * two paths. The pixel path loads a grid sheet and names its cells by number; the atlas path
 * shares one set of frames through Note's static fields and finds animations by name prefix. Both
 * register the same animation names, a colour followed by "Scroll", "hold" or "holdend", so code
 * that plays them need not know the pack. Both scale the note last, from the width of the art just
 * loaded.
 */
#include "source/play/NoteSkin.h"

#include "runtime/NumberText.h"
#include "source/core/DynamicAtlasFrames.h"
#include "source/play/Note.h"
#include "source/play/NoteKind.h"
#include "source/play/PlayState.h"
#include "source/play/RecordField.h"
#include "source/play/UiPack.h"

#include <array>
#include <cerrno>
#include <cstdlib>

namespace {

constexpr int32_t pixelCell = 17;
constexpr int32_t endCellWidth = 7, endCellHeight = 6;

struct PixelRow {
    std::array<int32_t, 4> frames;
};
// Each row is indexed by column, in the order of NoteKind::colours. pixelHold and pixelEnd number
// the cells of arrowEnds.png, the others those of arrows-pixels.png, which is why 4 to 7 appear
// twice.
constexpr PixelRow pixelScroll{{4, 5, 6, 7}}, pixelLift{{20, 21, 22, 23}}, pixelMine{{24, 25, 26, 27}},
    pixelNuke{{28, 29, 30, 31}}, pixelHold{{0, 1, 2, 3}}, pixelEnd{{4, 5, 6, 7}};

std::string scrollName(size_t column) {
    return std::string(NoteKind::colours[column]) + "Scroll";
}

void addFrame(Note& note, const std::string& name, int32_t frame) {
    note.animation->add(name, {frame}, 30, true, false, false);
}

void addScrollRow(Note& note, const std::array<int32_t, 4>& frames) {
    for (size_t c = 0; c < NoteKind::colours.size(); ++c)
        addFrame(note, scrollName(c), frames[c]);
}

std::optional<std::array<int32_t, 4>> specialFrames(const rt::Value& special) {
    const rt::Array* frames = special.get("animInt").asArray();
    // A list of fewer than four is ignored whole, since each column needs its own frame.
    if (!frames || frames->length() < 4) return std::nullopt;
    std::array<int32_t, 4> out{};
    for (size_t c = 0; c < out.size(); ++c)
        out[c] = frames->at(int64_t(c)).asInt();
    return out;
}

} // namespace

std::optional<int32_t> NoteSkin::frameNumber(const std::string& text) {
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    char* end = nullptr;
    // strtol sets errno only on failure, so an old ERANGE would otherwise reject a good number.
    errno = 0;
    bool hex = begin[0] == '0' && (begin[1] == 'x' || begin[1] == 'X');
    // The 0x is stepped over by hand, so the end test can tell that no digits followed it. "0x1F"
    // gives 31, "12px" gives 12, and "0x" or "abc" gives none.
    long value = std::strtol(hex ? begin + 2 : begin, &end, hex ? 16 : 10);
    if (end == (hex ? begin + 2 : begin) || errno == ERANGE) return std::nullopt;
    return int32_t(value);
}

void NoteSkin::apply(Note& note, const Request& request) {
    rt::Value entry = UiPack::entryFor(recordField(PlayState::SONG, "uiType"));
    std::string folder = std::string(UiPack::packFolder) + UiPack::uses(entry);
    if (UiPack::isPixel(entry))
        applyPixel(note, folder, request);
    else
        applyAtlas(note, folder, request);
}

void NoteSkin::applyPixel(Note& note, const std::string& folder, const Request& r) {
    note.isPixel = true;
    std::optional<int32_t> num = r.numSuffix;
    // numSuffix wins; the text suffix is tried only without it, and text that is no number leaves
    // the normal rows in use.
    if (!num && !r.animSuffix.isNull()) num = frameNumber(r.animSuffix.toString());
    note.loadGraphic(rt::Value(folder + "/arrows-pixels.png"), true, pixelCell, pixelCell);
    if (num) {
        addScrollRow(note, {*num, *num, *num, *num});
    } else {
        // The band is tested before the lift flag, so a mine or nuke that also carries the flag
        // keeps its own look.
        const PixelRow& row = r.band == NoteKind::Band::Mine   ? pixelMine
                              : r.band == NoteKind::Band::Nuke ? pixelNuke
                              : r.lift                         ? pixelLift
                                                               : pixelScroll;
        addScrollRow(note, row.frames);
        // Added after the kind row under the same names, so the song's own frames take its place.
        if (auto frames = specialFrames(r.special)) addScrollRow(note, *frames);
    }
    if (note.isSustainNote) {
        note.loadGraphic(rt::Value(folder + "/arrowEnds.png"), true, endCellWidth, endCellHeight);
        for (size_t c = 0; c < NoteKind::colours.size(); ++c) {
            // A given number replaces body and end alike, in all four columns.
            addFrame(note, std::string(NoteKind::colours[c]) + "hold", num ? *num : pixelHold.frames[c]);
            addFrame(note, std::string(NoteKind::colours[c]) + "holdend", num ? *num : pixelEnd.frames[c]);
        }
    }
    // The new width is a whole number of pixels: at a zoom of 6, a cell of 17 becomes 102.
    // updateHitbox() must follow, as the hitbox does not track the scale by itself.
    note.setGraphicSize(rt::floatToInt(note.width * PlayState::daPixelZoom));
    note.updateHitbox();
}

void NoteSkin::applyAtlas(Note& note, const std::string& folder, const Request& r) {
    // The folder matters only when the atlas is read. After that every note gets the cached
    // frames, so a change of pack shows only once getFrames is set again.
    if (Note::getFrames || !Note::gotFrames) {
        Note::getFrames = false;
        Note::gotFrames = DynamicAtlasFrames::fromSparrow(rt::Value(folder + "/NOTE_assets.png"),
                                                          folder + "/NOTE_assets.xml");
    }
    note.set_frames(Note::gotFrames.get());
    // The suffix brings its own leading blank: "alt" makes "purple mine alt" for a mine and
    // "purple alt0" for a plain note.
    const std::string s = r.animSuffix.isNull() ? "" : " " + r.animSuffix.toString();
    auto byPrefix = [&](const std::string& name, const std::string& prefix) {
        note.animation->addByPrefix(name, prefix, 30, true, false, false);
    };
    const rt::Array* names = r.special.get("animNames").asArray();
    for (size_t c = 0; c < NoteKind::colours.size(); ++c) {
        std::string colour = NoteKind::colours[c];
        // Names from the special-note entry come before the mine, nuke and lift rows, and are used
        // without the suffix.
        if (names && names->length() >= 4)
            byPrefix(scrollName(c), names->at(int64_t(c)).toString());
        else if (r.band == NoteKind::Band::Mine)
            byPrefix(scrollName(c), colour + " mine" + s);
        else if (r.band == NoteKind::Band::Nuke)
            byPrefix(scrollName(c), colour + " nuke" + s);
        else if (r.lift)
            byPrefix(scrollName(c), colour + " lift" + s);
        else
            byPrefix(scrollName(c), colour + s + "0");
        byPrefix(colour + "hold", colour + " hold piece" + s);
        // The prefix must match the frame names in the atlas, so the spelling "pruple" cannot be
        // changed here alone.
        byPrefix(colour + "holdend", (c == 0 ? std::string("pruple end hold") : colour + " hold end") + s);
    }
    note.setGraphicSize(rt::floatToInt(note.width * 0.7));
    note.updateHitbox();
    note.antialiasing = true;
}
