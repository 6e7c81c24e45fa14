#include "source/editors/EdtNote.h"

#include "engine/scene/FlxText.h"
#include "source/editors/ChartTiming.h"
#include "source/editors/EdtNoteSheet.h"
#include "source/play/NoteKind.h"

#include <array>
#include <string>
#include <vector>

double EdtNote::swagWidth = 112;
int32_t EdtNote::PURP_NOTE = 0;
int32_t EdtNote::GREEN_NOTE = 2;
int32_t EdtNote::BLUE_NOTE = 1;
int32_t EdtNote::RED_NOTE = 3;
int32_t EdtNote::NOTE_AMOUNT = 4;

rt::Ref<rt::Array>& EdtNote::coolCustomGraphics() {
    static rt::Ref<rt::Array> list = rt::make<rt::Array>();
    return list;
}

namespace {

bool liftFlag(const rt::Value& v) {
    return v.isBool() ? v.asBool() : v.isNumber() && v.asInt() != 0;
}

// The column colours in the order of their ids, for the editor's own fallback squares.
constexpr int32_t columnColours[] = {int32_t(0xFFC24B99), int32_t(0xFF00FFFF), int32_t(0xFF12FA05),
                                     int32_t(0xFFF9393F)};

} // namespace

EdtNote::EdtNote(double strumTime, int32_t d, const rt::Value& liftNote) : FlxSprite(0, 0) {
    if (liftFlag(liftNote)) {
        isLiftNote = true;
        shouldBeSung = false;
    }
    x = 50;
    y = -2000;
    this->strumTime = strumTime;
    noteData = d % 8;
    const int32_t n = NOTE_AMOUNT;
    mineNote = d >= 2 * n && d < 4 * n;
    if (d >= 4 * n && d < 6 * n) isLiftNote = true;
    nukeNote = d >= 6 * n && d < 8 * n;
    drainNote = d >= 8 * n && d < 10 * n;

    set_frames(&EdtNoteSheet::frames());
    // Data past the editor's last kind shows as a plain note and makes no copy.
    const int32_t copy = d >= 10 * n ? d / (2 * n) - 5 : -1;
    FlxAtlasFrames* custom = EdtNoteSheet::customFrames(copy);
    if (custom) set_frames(custom);
    // The last look registered wins: mine over nuke over lift. Every note of a look registers the
    // same animations, so they are registered once and copied.
    const int32_t look = mineNote ? 3 : nukeNote ? 2 : isLiftNote ? 1 : 0;
    animation->copyFrom(&EdtNoteSheet::looks(*get_frames(), look, registerLook));
    setGraphicSize(int32_t(width * 0.7));
    updateHitbox();
    antialiasing = true;

    const int32_t c = d % 4;
    if (c < 0) return;
    x += c * swagWidth;
    if (get_numFrames() == 0) {
        // No sheet: a square in the column's colour, so the author still sees the note.
        makeGraphic(ChartTiming::gridSize, ChartTiming::gridSize, columnColours[c]);
        return;
    }
    animation->play(std::string(NoteKind::colours[size_t(c)]) + "Scroll", false, false, 0);
    if (custom) drawNumber(copy, c);
}

namespace {

struct Registration {
    std::string name, prefix;
};
using Registrations = std::vector<Registration>;

const std::array<const char*, 4> scrollOrder{"green", "red", "blue", "purple"};

// Every sprite's animations, in the order they are registered; made once, as every note of the
// grid registers the same ones.
const Registrations& plainLooks() {
    static const Registrations list = [] {
        Registrations out;
        for (const char* colour : scrollOrder)
            out.push_back({std::string(colour) + "Scroll", std::string(colour) + "0"});
        out.push_back({"purpleholdend", "pruple end hold"});
        for (const char* colour : {"green", "red", "blue"})
            out.push_back({std::string(colour) + "holdend", std::string(colour) + " hold end"});
        for (const char* colour : {"purple", "green", "red", "blue"})
            out.push_back({std::string(colour) + "hold", std::string(colour) + " hold piece"});
        return out;
    }();
    return list;
}

// The scroll animations of each kind's look, registered over the plain ones.
constexpr std::array<const char*, 3> looks{" lift", " nuke", " mine"};
const Registrations& kindLook(size_t look) {
    static const std::array<Registrations, looks.size()> lists = [] {
        std::array<Registrations, looks.size()> out;
        for (size_t i = 0; i < looks.size(); ++i)
            for (const char* colour : scrollOrder)
                out[i].push_back({std::string(colour) + "Scroll", std::string(colour) + looks[i]});
        return out;
    }();
    return lists[look];
}

} // namespace

void EdtNote::registerLook(FlxSprite& sprite, int32_t look) {
    auto add = [&](const Registrations& list) {
        for (const Registration& r : list)
            sprite.animation->addByPrefix(r.name, r.prefix, 30, true, false, false);
    };
    add(plainLooks());
    if (look > 0) add(kindLook(size_t(look - 1)));
}

void EdtNote::drawNumber(int32_t copy, int32_t column) {
    // Stamping the same number at the same place again would change nothing.
    if (!EdtNoteSheet::firstStamp(copy, column)) return;
    auto number = rt::make<FlxText>(0, 0, 0, std::to_string(copy + 1), 64);
    stamp(number.get(), int32_t(width / 2), 20);
    number->destroy();
}

RT_REFLECT(EdtNote, "EdtNote", "EdtNote") {
    using T = EdtNote;
    b.parent<FlxSprite>()
        .ctor<double, int32_t, rt::Value>({rt::Value()})
        .staticField("swagWidth", &T::swagWidth)
        .staticField("PURP_NOTE", &T::PURP_NOTE)
        .staticField("GREEN_NOTE", &T::GREEN_NOTE)
        .staticField("BLUE_NOTE", &T::BLUE_NOTE)
        .staticField("RED_NOTE", &T::RED_NOTE)
        .staticField("NOTE_AMOUNT", &T::NOTE_AMOUNT)
        .staticProperty(
            "coolCustomGraphics", [] { return T::coolCustomGraphics(); },
            +[](rt::Ref<rt::Array> list) { T::coolCustomGraphics() = list ? list : rt::make<rt::Array>(); })
        .field("mustBeUpdated", &T::mustBeUpdated)
        .field("strumTime", &T::strumTime)
        .field("mustPress", &T::mustPress)
        .field("noteData", &T::noteData)
        .field("canBeHit", &T::canBeHit)
        .field("tooLate", &T::tooLate)
        .field("wasGoodHit", &T::wasGoodHit)
        .field("duoMode", &T::duoMode)
        .field("oppMode", &T::oppMode)
        .field("sustainLength", &T::sustainLength)
        .field("funnyMode", &T::funnyMode)
        .field("noteScore", &T::noteScore)
        .field("altNote", &T::altNote)
        .field("altNum", &T::altNum)
        .field("isPixel", &T::isPixel)
        .field("rating", &T::rating)
        .field("isLiftNote", &T::isLiftNote)
        .field("mineNote", &T::mineNote)
        .field("healMultiplier", &T::healMultiplier)
        .field("damageMultiplier", &T::damageMultiplier)
        .field("consistentHealth", &T::consistentHealth)
        .field("timingMultiplier", &T::timingMultiplier)
        .field("shouldBeSung", &T::shouldBeSung)
        .field("ignoreHealthMods", &T::ignoreHealthMods)
        .field("nukeNote", &T::nukeNote)
        .field("drainNote", &T::drainNote);
}
