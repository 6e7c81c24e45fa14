#pragma once

#include "engine/audio/FlxSound.h"
#include "engine/scene/FlxText.h"
#include "runtime/Array.h"

// A text that types itself one character at a time, playing one of its typing sounds per letter.
// `text` is what has been typed so far; the whole line waits in the field given to resetText.
class FlxTypeText : public FlxText {
    RT_CLASS(FlxTypeText)
  public:
    FlxTypeText(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "",
                int32_t size = 8, bool embeddedFont = true);

    // Seconds per character; 0 (or not a number) shows the whole line at once.
    double delay = 0.05;
    // FlxSounds; one picked at random restarts with each typed character.
    rt::Ref<rt::Array> sounds = rt::make<rt::Array>();
    bool paused = false;
    // Called with no arguments once the last character is typed.
    rt::Value completeCallback;

    // Clears what was typed and makes text the line to type next.
    void resetText(const std::string& text);
    // Starts typing; a given delay replaces `delay`; forceRestart types from the first character.
    void start(rt::Value delay, bool forceRestart, bool autoErase, rt::Value skipKeys, rt::Value callback);
    // Shows the rest of the line at once.
    void skip();
    void update(double elapsed) override;

    std::string get_finalText() const { return finalText_; }
    bool get_typing() const { return typing_; }

  private:
    void typeNext();
    void finish();
    void playTypingSound();

    std::string finalText_;
    size_t typed_ = 0;
    double clock_ = 0;
    bool typing_ = false;
};
