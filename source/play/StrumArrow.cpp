/*
 * Builds the receptors of a strum line and the lanes beneath them. make picks pixelSkin or
 * atlasSkin by the pack's isPixel field; both register the same three state names, so "static",
 * "pressed" and "confirm" can be played without knowing the sheet. Placement and the fade-in
 * follow the skin. The column must be 0 to 3, since it selects from tables of four.
 */
#include "source/play/StrumArrow.h"

#include "engine/fx/FlxEase.h"
#include "engine/fx/FlxTween.h"
#include "runtime/NumberText.h"
#include "runtime/Record.h"
#include "source/core/DynamicAtlasFrames.h"
#include "source/core/NativeCallback.h"
#include "source/core/QTBAssets.h"
#include "source/play/Note.h"
#include "source/play/NoteKind.h"
#include "source/play/PlayState.h"
#include "source/play/RecordField.h"
#include "source/play/UiPack.h"

#include <array>

namespace {

constexpr int32_t pixelCell = 17;
constexpr std::array<const char*, 4> directions{"left", "down", "up", "right"};
constexpr std::array<const char*, 4> arrows{"arrowLEFT", "arrowDOWN", "arrowUP", "arrowRIGHT"};
// The colour animations by the column shown: purple is spelled "purplel" on the pixel sheet.
constexpr std::array<const char*, 4> pixelColours{"purplel", "blue", "green", "red"};

} // namespace

rt::Ref<FlxSprite> StrumArrow::make(int32_t column, int32_t player, double y, const Look& look) {
    auto arrow = rt::make<FlxSprite>(0, y);
    std::string folder = std::string(UiPack::packFolder) + UiPack::uses(look.packEntry);
    rt::Value pixel = recordField(look.packEntry, "isPixel");
    // The number test lets an entry that holds 1 instead of true pick the pixel sheet.
    if (pixel.truthy() || (pixel.isNumber() && pixel.asInt() != 0))
        pixelSkin(*arrow, folder, column, look.flipped);
    else
        atlasSkin(*arrow, folder, column, look.flipped);
    arrow->x += Note::swagWidth * column;
    arrow->updateHitbox();
    arrow->scrollFactor->set(0, 0);
    if (!look.storyMode) {
        // Starts 10 higher and transparent. The target is taken after the shift, so a y of 50 goes
        // to 40 and eases back to 50. Column 3 waits 0.5 + 0.6 = 1.1 s.
        arrow->y -= 10;
        arrow->set_alpha(0);
        auto values = rt::Record::of({{"y", rt::Value(arrow->y + 10)}, {"alpha", rt::Value(1.0)}});
        auto options = rt::Record::of({{"ease", easeValue("circOut", &FlxEase::circOut)},
                                       {"startDelay", rt::Value(0.5 + 0.2 * column)}});
        FlxTween::tween(arrow.get(), rt::Value(values), 1, rt::Value(options));
    }
    arrow->ID = column;
    // The name exists only once a skin has registered it, so this must follow the skin call.
    arrow->animation->play("static", false, false, 0);
    arrow->x += 50 + 640.0 * player;
    return arrow;
}

rt::Ref<FlxSprite> StrumArrow::lane(const FlxSprite& receptor) {
    // Copies the receptor's x and width as they are now, so the receptor must already be placed
    // and scaled.
    auto lane = rt::make<FlxSprite>(receptor.x, 0);
    lane->makeGraphic(rt::floatToInt(receptor.width), 720, int32_t(0xFFFFFFFF));
    lane->visible = false;
    lane->set_alpha(0.6);
    return lane;
}

void StrumArrow::pixelSkin(FlxSprite& arrow, const std::string& folder, int32_t column, bool flipped) {
    arrow.loadGraphic(rt::Value(QTBAssets::getBitmapData(folder + "/arrows-pixels.png", false)), true,
                      pixelCell, pixelCell);
    const int32_t shown = shownColumn(column, flipped);
    // The frames stay in sheet order and the colour names move: flipped, frame 4 is named "red"
    // instead of "purplel".
    for (int32_t c = 0; c < 4; ++c)
        arrow.animation->add(pixelColours[size_t(shownColumn(c, flipped))], {4 + c}, 30, true, false, false);
    // setGraphicSize changes only the scale; updateHitbox then brings width and height in line
    // with it.
    arrow.setGraphicSize(rt::floatToInt(arrow.width * PlayState::daPixelZoom));
    arrow.updateHitbox();
    arrow.antialiasing = false;
    // The up receptor, and the down one with flipped notes, confirm at half speed on the pixel sheet.
    const double confirmRate = column == 2 || (flipped && column == 1) ? 12 : 24;
    // Frames come in groups of four, one per arrow. Column 0 flipped shows 3, so it uses frame 3
    // at rest, 7 and 11 when pressed, 15 and 19 on confirm.
    arrow.animation->add("static", {shown}, 30, true, false, false);
    arrow.animation->add("pressed", {4 + shown, 8 + shown}, 12, false, false, false);
    arrow.animation->add("confirm", {12 + shown, 16 + shown}, confirmRate, false, false, false);
}

void StrumArrow::atlasSkin(FlxSprite& arrow, const std::string& folder, int32_t column, bool flipped) {
    // addByPrefix searches the loaded frames by name, so they must be set first.
    arrow.set_frames(
        DynamicAtlasFrames::fromSparrow(rt::Value(folder + "/NOTE_assets.png"), folder + "/NOTE_assets.xml"));
    for (int32_t c = 0; c < 4; ++c)
        arrow.animation->addByPrefix(NoteKind::colours[size_t(shownColumn(c, flipped))], arrows[size_t(c)],
                                     30, true, false, false);
    arrow.antialiasing = true;
    // The hitbox is left to make, which updates it after either skin.
    arrow.setGraphicSize(rt::floatToInt(arrow.width * 0.7));
    const size_t shown = size_t(shownColumn(column, flipped));
    arrow.animation->addByPrefix("static", arrows[shown], 30, true, false, false);
    arrow.animation->addByPrefix("pressed", std::string(directions[shown]) + " press", 24, false, false,
                                 false);
    arrow.animation->addByPrefix("confirm", std::string(directions[shown]) + " confirm", 24, false, false,
                                 false);
}
