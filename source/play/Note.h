#pragma once

#include "engine/atlas/FlxAtlasFrames.h"
#include "runtime/Array.h"
#include "source/core/DynamicSprite.h"

#include <cstdint>
#include <string>

// One chart note, or one piece of a held note, on its way to the strum line: its time, column
// and side, its kind from the chart's band (plain, mine, lift, nuke, drain or a song's special
// note), its skin from the chart's UI pack, its own hit window each frame and its health worth.
class Note : public DynamicSprite {
    RT_CLASS(Note)
  public:
    static double swagWidth;
    static int32_t NOTE_AMOUNT;
    static int32_t PURP_NOTE;
    static int32_t BLUE_NOTE;
    static int32_t GREEN_NOTE;
    static int32_t RED_NOTE;
    static rt::Value specialNoteJson;
    static bool getFrames;
    static rt::Ref<FlxAtlasFrames> gotFrames;

    // The three image values are accepted and not used: the skin always comes from the UI pack.
    Note(double strumTime, int32_t noteData, Note* prevNote = nullptr, bool sustainNote = false,
         rt::Value noteImage = {}, rt::Value noteXml = {}, rt::Value sustainEndImage = {},
         bool liftNote = false, rt::Value animSuffix = {}, rt::Value numSuffix = {});

    double strumTime = 0;
    bool mustPress = false;
    int32_t noteData = 0;
    bool canBeHit = false;
    bool tooLate = false;
    bool wasGoodHit = false;
    bool duoMode = false;
    bool oppMode = false;
    double sustainLength = 0;
    bool isSustainNote = false;
    bool modifiedByLua = false;
    bool funnyMode = false;
    double noteScore = 1;
    bool altNote = false;
    int32_t altNum = 0;
    bool isPixel = false;
    rt::Value damageAmount;
    rt::Value healAmount;
    bool dontEdit = false;
    std::string rating = "miss";
    bool isLiftNote = false;
    bool mineNote = false;
    bool nukeNote = false;
    bool drainNote = false;
    double healMultiplier = 1;
    double damageMultiplier = 1;
    bool consistentHealth = false;
    double timingMultiplier = 1;
    bool shouldBeSung = true;
    bool ignoreHealthMods = false;
    rt::Value healCutoff;
    rt::Value specialNoteInfo;
    bool dontCountNote = false;
    bool dontStrum = false;
    rt::Value oppntAnim;
    rt::Ref<rt::Array> classes = rt::make<rt::Array>();
    rt::Value coolId;
    rt::Value oppntSing;

    // A note without a previous note is its own; kept as empty to hold no reference to itself.
    Note* get_prevNote() { return prevNote_ ? prevNote_.get() : this; }
    Note* set_prevNote(Note* note);
    double get_daStrumTime() const { return getTrueStrumTime(strumTime); }

    void update(double elapsed) override;
    double getHealth(const std::string& rating) const;
    static double getTrueStrumTime(double time);

  private:
    void readSpecialEntry(const rt::Value& entry);
    void placeInColumn();
    void shapeSustainPiece();

    rt::Ref<Note> prevNote_;
};
