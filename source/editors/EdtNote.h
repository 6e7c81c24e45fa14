#pragma once

#include "engine/scene/FlxSprite.h"
#include "runtime/Array.h"

#include <cstdint>
#include <string>

// One note of the chart editor's grid: the arrow of its column in the look of its kind (plain,
// mine, lift, nuke; drains plain; custom kinds plain with their number drawn on), from the shared
// note sheet of the "normal" pack. The editor sizes and places it and draws sustains itself.
class EdtNote : public FlxSprite {
    RT_CLASS(EdtNote)
  public:
    static double swagWidth;
    static int32_t PURP_NOTE;
    static int32_t GREEN_NOTE;
    static int32_t BLUE_NOTE;
    static int32_t RED_NOTE;
    static int32_t NOTE_AMOUNT;
    // Entry k: the private sheet copy of custom number k + 1, null until one is shown.
    static rt::Ref<rt::Array>& coolCustomGraphics();

    // The lift flag counts when it is true or a number whose whole part is not 0.
    EdtNote(double strumTime, int32_t noteData, const rt::Value& liftNote = rt::Value());

    bool mustBeUpdated = false;
    double strumTime = 0;
    bool mustPress = false;
    int32_t noteData = 0;
    bool canBeHit = false;
    bool tooLate = false;
    bool wasGoodHit = false;
    bool duoMode = false;
    bool oppMode = false;
    double sustainLength = 0;
    bool funnyMode = false;
    double noteScore = 1;
    bool altNote = false;
    int32_t altNum = 0;
    bool isPixel = false;
    std::string rating = "miss";
    bool isLiftNote = false;
    bool mineNote = false;
    double healMultiplier = 1;
    double damageMultiplier = 1;
    bool consistentHealth = false;
    double timingMultiplier = 1;
    bool shouldBeSung = true;
    bool ignoreHealthMods = false;
    bool nukeNote = false;
    bool drainNote = false;

  private:
    // Registers the animations of a look (0 plain, then 1 + the index of " lift", " nuke", " mine").
    static void registerLook(FlxSprite& sprite, int32_t look);
    void drawNumber(int32_t copy, int32_t column);
};
