#include "source/editors/EdtNote.h"

#include "engine/scene/FlxText.h"
#include "source/editors/ChartTiming.h"
#include "source/editors/EdtNoteSheet.h"
#include "source/play/NoteKind.h"

#include <array>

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
    registerAnimations();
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

void EdtNote::registerAnimations() {
    auto byPrefix = [&](const std::string& name, const std::string& prefix) {
        animation->addByPrefix(name, prefix, 30, true, false, false);
    };
    const std::array<const char*, 4> scrollOrder{"green", "red", "blue", "purple"};
    for (const char* colour : scrollOrder)
        byPrefix(std::string(colour) + "Scroll", std::string(colour) + "0");
    byPrefix("purpleholdend", "pruple end hold");
    for (const char* colour : {"green", "red", "blue"})
        byPrefix(std::string(colour) + "holdend", std::string(colour) + " hold end");
    for (const char* colour : {"purple", "green", "red", "blue"})
        byPrefix(std::string(colour) + "hold", std::string(colour) + " hold piece");
    // The last look registered wins: mine over nuke over lift.
    for (auto [on, look] : {std::pair{isLiftNote, " lift"}, {nukeNote, " nuke"}, {mineNote, " mine"}})
        if (on)
            for (const char* colour : scrollOrder)
                byPrefix(std::string(colour) + "Scroll", std::string(colour) + look);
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
