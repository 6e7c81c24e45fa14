/*
 * Builds the rating sprite by trying image sources in order until one loads. The constructor
 * chains the loaders; each checks that its file exists, loads and sizes it, and answers whether
 * the sprite now has an image. Load errors are caught inside the loaders and turned into a "no",
 * so a broken file leads on to the next source. Log lines go through a filter keyed by their text,
 * since the same gap would otherwise be reported with each pop-up.
 */
#include "source/play/Judgement.h"

#include "engine/anim/FlxAnimationController.h"
#include "engine/render/BitmapData.h"
#include "engine/render/FlxGraphic.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "runtime/LogOnce.h"
#include "runtime/NumberText.h"
#include "source/core/QTBAssets.h"
#include "source/play/PlayState.h"
#include "source/play/UiPack.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {

// The order is the row order of the sheets: sheetCell uses the index as the row, so moving a name
// shows the wrong picture.
constexpr std::array<std::string_view, 6> sheetRows{"sick", "good", "bad", "shit", "wayoff", "miss"};

// A missing rating image is a content fault worth one line, not one per pop-up.
void logMissingOnce(const std::string& what) {
    if (rt::LogOnce::first(what)) RT_LOG(what);
}

} // namespace

Judgement::Judgement(double x, double y, const std::string& rating, const std::string& pack, bool early,
                     bool pixel)
    : FlxSprite(x, y) {
    rt::Value entry = UiPack::entryFor(PlayState::SONG.get("uiType"));
    std::string judgements = packRoot + pack;
    // The || chain stops at the first loader that returns true, so the order of the calls is the
    // order of preference. The UI pack is tried only if its entry claims judgement images of its
    // own.
    bool shown = UiPack::builtInJudgement(entry) &&
                 loadSeparate(UiPack::packFolder + UiPack::uses(entry), rating, pixel, true);
    // Separate images win over sheets, and the 1x6 sheet over the 2x6 one.
    shown = shown || loadSeparate(judgements, rating, pixel, false) ||
            loadSheet(judgements, rating, 1, early) || loadSheet(judgements, rating, 2, early) ||
            loadSeparate(fallbackFolder, rating, pixel, true);
    if (!shown) logMissingOnce("no image for the rating \"" + rating + "\" in any judgement source");
    updateHitbox();
}

int32_t Judgement::sheetCell(const std::string& rating, int32_t columns, bool early) {
    int32_t row = 0;
    for (size_t i = 0; i < sheetRows.size(); ++i)
        if (sheetRows[i] == rating) row = int32_t(i);
    // "good" is row 1: cell 1 on the one-column sheet, and on the two-column sheet cell 2 when
    // early and 3 when late.
    return columns == 2 ? 2 * row + (early ? 0 : 1) : row;
}

bool Judgement::loadSeparate(const std::string& folder, const std::string& rating, bool pixel,
                             bool reportMissing) {
    // The plain image decides whether the folder has the rating at all; a pixel variant alone does
    // not count. If the variant exists but fails to load, the plain image is used, without the
    // pixel scaling.
    std::string plain = folder + "/" + rating + ".png";
    if (!QTBAssets::exists(plain)) {
        if (reportMissing) logMissingOnce(plain + " does not exist; trying the next judgement source");
        return false;
    }
    std::string pixelPath = folder + "/" + rating + "-pixel.png";
    if (pixel && QTBAssets::exists(pixelPath) && loadImage(pixelPath)) {
        pixelScale();
        return true;
    }
    return loadImage(plain);
}

bool Judgement::loadSheet(const std::string& folder, const std::string& rating, int32_t columns, bool early) {
    std::string path = folder + "/judgement " + std::to_string(columns) + "x6.png";
    if (!QTBAssets::exists(path)) {
        // The one-column sheet was tried before this one, so only here is it known that the pack
        // has neither.
        if (columns == 2)
            logMissingOnce(folder + " has no " + rating + ".png nor a judgement sheet; using " +
                           fallbackFolder);
        return false;
    }
    FlxGraphic* sheet;
    try {
        sheet = QTBAssets::getGraphic(path); // a pop-up comes with every judged note
    } catch (const rt::Error& e) {
        logMissingOnce(std::string(e.what()));
        return false;
    }
    int32_t cellWidth = columns == 2 ? int32_t(sheet->get_width() * 0.5) : sheet->get_width();
    loadGraphic(rt::Value(sheet), true, cellWidth, sheet->get_height() / 6);
    // The size is set in two steps: to a height of 131 with the proportions kept, then to the
    // width divided by 1.5. The updateHitbox between them is needed because it makes `width` the
    // scaled width. A cell that is 300 wide at height 131 ends up 200 wide and about 87 high.
    setGraphicSize(0, 131);
    animation->add("judgement", {sheetCell(rating, columns, early)}, 30, true, false, false);
    animation->play("judgement", false, false, 0);
    updateHitbox();
    setGraphicSize(rt::floatToInt(width / 1.5));
    return true;
}

bool Judgement::loadImage(const std::string& path) {
    try {
        loadGraphic(rt::Value(QTBAssets::getGraphic(path)));
        return true;
    } catch (const rt::Error& e) {
        logMissingOnce(std::string(e.what()) + "; trying the next judgement source");
        return false;
    }
}

// Multiplies the current width, so it must run once, straight after a load; a second call would
// enlarge the sprite again. Smoothing is turned off to keep the pixel edges hard.
void Judgement::pixelScale() {
    setGraphicSize(rt::floatToInt(width * PlayState::daPixelZoom));
    updateHitbox();
    antialiasing = false;
}

RT_REFLECT(Judgement, "Judgement", "Judgement") {
    b.parent<FlxSprite>()
        .ctor<double, double, std::string, std::string, bool, bool>({rt::Value(0.0), rt::Value(0.0),
                                                                     rt::Value("sick"), rt::Value("normal"),
                                                                     rt::Value(false), rt::Value(false)})
        .staticField("uiJson", &UiPack::uiJson)
        .staticMethod("sheetCell", &Judgement::sheetCell);
}
