#pragma once

#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypeText.h"
#include "engine/scene/FlxTypedSpriteGroup.h"
#include "runtime/Record.h"

#include <string>

// The dialogue shown before (and after) a song: a tinted background, music, a box skin with its
// opening animation, and the file's lines one by one with a sliding portrait, typed text, a drop
// shadow, shakes and flashes. Any key advances, SECONDARY leaves; finishThing runs once at the end.
class DialogueBox : public FlxTypedSpriteGroup {
    RT_CLASS(DialogueBox)
  public:
    // file: where the text comes from, for the lines about numbers it cannot take.
    DialogueBox(bool talkingRight, const std::string& text, std::string file = "a dialogue");

    static constexpr const char* folder = "assets/images/custom_dialogs/";

    rt::Ref<FlxSprite> box;
    double camLerp = 0.14;
    int32_t bgALPHA = 0, bgRED = 0, bgGREEN = 0, bgBLUE = 0;
    std::string curMusic;
    double charScale = 1;
    rt::Value dialogueColor;
    rt::Value shadowColor;
    rt::Value portraitColor;
    double fadeInTime = 0;
    int32_t fadeInLoop = 0;
    double fadeOutTime = 0;
    int32_t fadeOutLoop = 0;
    double bgFIT = 0;
    int32_t bgFIL = 0;
    std::string handSprite;
    std::string clickSound;
    std::string curCharacter;
    std::string oldCharacter;
    int32_t curVolume = 100;
    std::string curEmotion;
    double curShake = 0;
    int32_t curShakeTime = 0, curShakeDelay = 0;
    int32_t curFlashTime = 0, curFlashDelay = 0;
    double curSpeed = 0.04;
    bool curFlip = false;
    std::string curFont = "Pixel Arial 11 Bold";
    int32_t curFontScale = 32;
    std::string curBox = "pixel_normal";
    std::string oldBox;
    std::string curSound = "pixelText";
    int32_t timeCut = 0;
    rt::Ref<rt::Record> dialogueFile;
    rt::Ref<FlxTypeText> swagDialogue;
    rt::Ref<FlxText> dropText;
    rt::Value finishThing;
    rt::Ref<FlxSprite> portrait;
    rt::Ref<FlxSprite> handSelect;
    rt::Ref<FlxSprite> bgFade;
    bool dialogueOpened = false;
    bool dialogueStarted = false;
    bool isEnding = false;

    // The box skin's settings ({addY, isPixel, canFlip}), shared by every box.
    static rt::Ref<rt::Record> _dialogue;

    void setUp();
    void cleanDialog();
    void startDialogue();
    void endDialog();
    void update(double elapsed) override;

    // True for a box built from the play state's missing-file message: it shows nothing.
    bool get_empty() const { return empty_; }

  private:
    std::string file_;
    // Construction steps.
    void startMusic();
    void buildBackground();
    void buildHandAndTexts();
    rt::Array* lines() const;
    void advance();
    void callFinish();
    // A box sprite of that skin, placed, with its settings read into _dialogue; null without art.
    rt::Ref<FlxSprite> buildBox(const std::string& skin);
    void readSkinSettings(const std::string& skin);
    void showPortrait();
    void switchBox();
    void styleLine();
    void startLineTimers();
    void after(double seconds, std::function<void(DialogueBox&)> action, int32_t loops = 1);
    bool opens() const;
    double portraitRestX() const;

    bool empty_ = false;
    bool finished_ = false;
};
