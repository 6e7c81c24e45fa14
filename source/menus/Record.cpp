/*
 * Builds a turning disc out of stacked sprites and swaps their art when the selection changes. The
 * constructor lays the parts out around 0, 0, runs changeColor once and then moves the group into
 * place. changeColor turns the song's full-combo level into medals and art paths, fetches shine
 * frames and label from the caches, and realigns the parts on the new disc. Both hold reordering
 * true while they work, which stops update from turning the group.
 */
#include "source/menus/Record.h"

#include "engine/anim/FlxAnimationController.h"
#include "engine/fx/FlxColor.h"
#include "engine/render/FlxGraphic.h"
#include "engine/scene/FlxGradient.h"
#include "source/core/CoolUtil.h"
#include "source/core/DynamicAtlasFrames.h"
#include "source/core/QTBAssets.h"
#include "source/menus/RecordArt.h"
#include "source/play/HealthIcon.h"
#include "source/progress/Highscore.h"

namespace {
// Every selection change shows the art again: decoded once a visit.
rt::Value image(const std::string& path) {
    return rt::Value(QTBAssets::getGraphic(path));
}

// The label is painted into, so each change starts from a fresh copy of the decoded one.
rt::Ref<BitmapData> paintable(const std::string& path) {
    return QTBAssets::getGraphic(path)->bitmap->clone();
}

// Each sprite of a part keeps the disc's origin, so the group turns as one disc.
void turnWithDisc(FlxSprite& part, const FlxSprite& disc) {
    part.origin->set(disc.origin->x, disc.origin->y);
}

// A label smaller than the disc sits in its middle and turns about its own centre, which is the
// disc's; a label of the disc's size lies exactly over it.
void centreOnDisc(FlxSprite& label, const FlxSprite& disc) {
    label.x = disc.x + (disc.frameWidth - label.frameWidth) / 2;
    label.y = disc.y + (disc.frameHeight - label.frameHeight) / 2;
    label.origin->set(label.frameWidth / 2.0, label.frameHeight / 2.0);
}
} // namespace

Record::Record(double x, double y, std::vector<std::string> colors, std::string character, int32_t week,
               bool completed)
    : FlxTypedSpriteGroup(0, 0) {
    reordering = true;
    // What the constructor shows until changeColor below replaces it with the default art.
    bool gold = completed;
    auto exists = [this](const std::string& path) { return artExists(path); };
    std::string disc = RecordArt::part(week, gold ? "gold" : "record", exists);
    sussyBackup = paintable(RecordArt::part(week, "center", exists));
    this->completed = completed;
    curWeek = week;

    recordsprite = rt::make<FlxSprite>();
    recordsprite->loadGraphic(image(disc));
    recordsprite->antialiasing = true;
    centerPart = rt::make<FlxSprite>();
    centerPart->loadGraphic(rt::Value(sussyBackup->clone()));
    centreOnDisc(*centerPart, *recordsprite);
    shiney = rt::make<FlxSprite>(recordsprite->x, recordsprite->y);
    turnWithDisc(*shiney, *recordsprite);
    icon = rt::make<HealthIcon>(rt::Value(character), false);
    iconCharacter_ = character;
    iconSwitched_ = icon.get();
    icon->x = recordsprite->width * 0.5 - icon->width * 0.5;
    icon->y = recordsprite->height * 0.5 - icon->height * 0.5;
    almostSticker = rt::make<FlxSprite>();
    almostSticker->loadGraphic(image(std::string(RecordArt::folder) + "default-almost.png"));

    add(recordsprite.get());
    add(centerPart.get());
    if (icon) add(icon.get());
    add(shiney.get());
    add(almostSticker.get());

    // Called with no song and week -1: level 0 hides all the medals, and curWeek becomes -1 until
    // a later call names a week.
    changeColor(colors);
    // Comes last, since the icon above is placed from the disc's size alone, which holds only
    // while the disc sits at 0, 0.
    setPosition(x, y);
    reordering = false;
}

void Record::changeColor(const std::vector<std::string>& colors, const std::string& character, int32_t week,
                         const std::string& song, int32_t difficulty) {
    reordering = true;
    // No song has no record: not looked up, so no empty key lands in the save.
    int32_t level = song.empty() ? 0 : Highscore::getFCLevel(song, difficulty);
    RecordArt::Medals medals = RecordArt::medals(level);
    RecordArt::Files files =
        RecordArt::files(week, medals.gold, [this](const std::string& path) { return artExists(path); });

    // doubleShiney takes its position from shiney while shiney is out of the group; both are then
    // added the same way and land together.
    remove(shiney.get());
    // Null on the constructor's call, which makes the first one.
    if (doubleShiney) remove(doubleShiney.get());

    recordsprite->loadGraphic(image(files.disc));
    shiney->set_frames(shineFrames(files));
    shiney->animation->addByPrefix("shine", "shine", 15, true, false, false);
    shiney->animation->play("shine", false, false, 0);
    turnWithDisc(*shiney, *recordsprite);
    shiney->antialiasing = true;

    doubleShiney = rt::make<FlxSprite>(shiney->x, shiney->y);
    doubleShiney->set_frames(shiney->get_frames());
    doubleShiney->animation->addByPrefix("shine", "shine", 15, true, false, false);
    doubleShiney->animation->play("shine", false, false, 0);
    turnWithDisc(*doubleShiney, *recordsprite);
    doubleShiney->antialiasing = true;
    doubleShiney->scale->copyFrom(shiney->scale.get());
    // Half a turn from the group's present angle: at 90 degrees it starts at 270.
    doubleShiney->angle = angle + 180;

    almostSticker->loadGraphic(image(files.sticker));

    add(shiney.get());
    add(doubleShiney.get());
    shiney->visible = medals.shine;
    doubleShiney->visible = medals.doubleShine;
    almostSticker->visible = medals.sticker;
    curWeek = week;

    // sussyBackup is the cached bitmap itself, so painting into it would also change the label
    // that the next selection with these colours gets.
    sussyBackup = label(files.center, colors);
    centerPart->loadGraphic(rt::Value(sussyBackup));
    // Done after both images are loaded, since the sizes of disc and label decide the place.
    centreOnDisc(*centerPart, *recordsprite);
    if (icon && (character != iconCharacter_ || icon.get() != iconSwitched_)) {
        icon->callMethod("switchAnim", {rt::Value(character)});
        iconCharacter_ = character;
        iconSwitched_ = icon.get();
    }
    reordering = false;
}

bool Record::artExists(const std::string& path) {
    auto [found, added] = artFound_.try_emplace(path, false);
    // try_emplace leaves a known path untouched, so the files are asked once per path, and a false
    // answer is kept too.
    if (added) found->second = QTBAssets::exists(path);
    return found->second;
}

rt::Ref<FlxAtlasFrames> Record::shineFrames(const RecordArt::Files& files) {
    // The atlas path alone is key enough: RecordArt::files picks image and atlas as a pair.
    rt::Ref<FlxAtlasFrames>& frames = shines_[files.shineAtlas];
    if (!frames) frames = DynamicAtlasFrames::fromSparrow(image(files.shineImage), files.shineAtlas);
    return frames;
}

rt::Ref<BitmapData> Record::label(const std::string& center, const std::vector<std::string>& colors) {
    // The key is the file and the colours in order, such as center.png, red and blue on three
    // lines; with red and blue swapped it is another label.
    std::string key = center;
    for (const auto& color : colors)
        key += "\n" + color;
    // Must come before the lookup, as clearing afterwards would leave the reference painted
    // dangling. At 64 entries the whole cache goes; a label still held by sussyBackup lives on
    // through that reference.
    if (labels_.size() >= mostLabels) labels_.clear();
    rt::Ref<BitmapData>& painted = labels_[key];
    if (!painted) {
        painted = paintable(center);
        paintLabel(*painted, colors);
    }
    return painted;
}

void Record::paintLabel(BitmapData& label, const std::vector<std::string>& colors) {
    int32_t w = label.get_width();
    int32_t h = label.get_height();
    if (w > 0 && h > 0 && !colors.empty()) {
        std::vector<int32_t> parsed;
        for (const auto& text : colors) {
            rt::Value color = FlxColor::fromString(text);
            // Text that is no colour becomes 0, fully transparent, so the label's own art shows at
            // that part of the gradient.
            parsed.push_back(color.isNull() ? 0 : color.asInt());
        }
        auto gradient = FlxGradient::createGradientBitmapData(w, h, parsed);
        // Scales the gradient's alpha by 0.8: an opaque 255 becomes 204, and a fifth of the
        // label's art shows through.
        ColorTransform fade(1, 1, 1, labelStrength);
        auto area = gradient->get_rect();
        auto origin = FlxPoint::get();
        gradient->colorTransform(area.get(), &fade);
        // The label serves as its own alpha mask, so the colours stay inside its shape; the last
        // argument blends them over the art instead of replacing it.
        label.copyPixels(gradient.get(), area.get(), origin.get(), &label, origin.get(), true);
    }
}

void Record::update(double elapsed) {
    FlxTypedSpriteGroup::update(elapsed);
    // 30 degrees a second is a full turn in 12 seconds, whatever the frame rate.
    if (!reordering) set_angle(angle + elapsed * degreesPerSecond);
}

namespace {
std::vector<std::string> colorTexts(const rt::Value& list) {
    return CoolUtil::texts(rt::Ref<rt::Array>(list.asArray()));
}
void changeColorByName(Record& r, const rt::Value& colors, const std::string& character, int32_t week,
                       const std::string& song, int32_t difficulty) {
    r.changeColor(colorTexts(colors), character, week, song, difficulty);
}
} // namespace

RT_REFLECT(Record, "Record", "Record") {
    b.parent<FlxTypedSpriteGroup>()
        .ctorRaw([](const rt::Args& a) {
            // A character or week that is missing or null takes the same default as in the C++
            // constructor.
            return rt::Ref<rt::Object>(rt::make<Record>(
                a.size() > 0 ? a[0].asFloat() : 0, a.size() > 1 ? a[1].asFloat() : 0, colorTexts(a[2]),
                a.size() > 3 && !a[3].isNull() ? a[3].toString() : "bf",
                a.size() > 4 && !a[4].isNull() ? a[4].asInt() : -1, a.size() > 5 && a[5].truthy()));
        })
        .field("recordsprite", &Record::recordsprite)
        .field("centerPart", &Record::centerPart)
        .field("icon", &Record::icon)
        .field("reordering", &Record::reordering)
        .field("curWeek", &Record::curWeek)
        .field("sussyBackup", &Record::sussyBackup)
        .field("completed", &Record::completed)
        .field("shiney", &Record::shiney)
        .field("doubleShiney", &Record::doubleShiney)
        .field("almostSticker", &Record::almostSticker)
        .method("changeColor", &changeColorByName, {std::string("bf"), -1, std::string(), 0})
        .method("update", &Record::update);
}
