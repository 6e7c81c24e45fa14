/*
 * Reveals a line by setting the base text to a growing prefix of it. resetText supplies the line,
 * start sets typing going, and update turns elapsed time into typed characters. Both the last
 * character and skip end in finish, which runs the callback.
 */
#include "engine/scene/FlxTypeText.h"

#include "engine/core/FlxG.h"
#include "engine/fx/FlxRandom.h"
#include "runtime/Utf8.h"

#include <cmath>

FlxTypeText::FlxTypeText(double x, double y, double fieldWidth, const std::string& text, int32_t size,
                         bool embeddedFont)
    : FlxText(x, y, fieldWidth, "", size, embeddedFont), finalText_(text) {}

void FlxTypeText::resetText(const std::string& text) {
    set_text("");
    finalText_ = text;
    typed_ = 0;
    clock_ = 0;
    typing_ = false;
}

// Erasing and skip keys are accepted for scripts that pass them; lines here are never erased.
void FlxTypeText::start(rt::Value newDelay, bool forceRestart, bool, rt::Value, rt::Value callback) {
    if (newDelay.isNumber()) delay = newDelay.asFloat();
    if (!callback.isNull()) completeCallback = callback;
    if (forceRestart) {
        typed_ = 0;
        set_text("");
    }
    clock_ = 0;
    typing_ = true;
    paused = false;
    if (!(delay > 0)) skip();
}

void FlxTypeText::skip() {
    if (!typing_) return;
    typed_ = finalText_.size();
    set_text(finalText_);
    finish();
}

void FlxTypeText::update(double elapsed) {
    if (typing_ && !paused) {
        clock_ += elapsed;
        // A long frame types several characters: with a delay of 0.05, 0.12 seconds types two and
        // leaves 0.02 on the clock. typing_ is tested again because typeNext may end the line.
        while (typing_ && clock_ >= delay) {
            clock_ -= delay;
            typeNext();
        }
    }
    FlxText::update(elapsed);
}

void FlxTypeText::typeNext() {
    if (typed_ >= finalText_.size()) {
        finish();
        return;
    }
    // typed_ counts bytes, so it moves by a whole UTF-8 sequence: a two-byte letter takes it from
    // 3 to 5. The min holds it to the text's end if the last sequence is cut short.
    typed_ = std::min(finalText_.size(), typed_ + rt::utf8SequenceLength(uint8_t(finalText_[typed_])));
    set_text(finalText_.substr(0, typed_));
    playTypingSound();
    if (typed_ >= finalText_.size()) finish();
}

void FlxTypeText::finish() {
    // Cleared before the callback runs, so a callback that calls start again leaves typing
    // switched on.
    typing_ = false;
    if (!completeCallback.isNull()) rt::callValue(completeCallback, {});
}

void FlxTypeText::playTypingSound() {
    if (!sounds || sounds->size() == 0) return;
    int32_t pick = FlxG::random ? FlxG::random->intRange(0, int32_t(sounds->size()) - 1, rt::Value()) : 0;
    if (auto* sound = sounds->at(size_t(pick)).as<FlxSound>()) {
        sound->stop();
        sound->play(true, 0);
    }
}

RT_REFLECT(FlxTypeText, "FlxTypeText", "flixel.addons.text.FlxTypeText") {
    using T = FlxTypeText;
    b.parent<FlxText>()
        .ctor<double, double, double, std::string, int32_t, bool>({0.0, 0.0, 0.0, "", 8, true})
        .field("delay", &T::delay)
        .field("sounds", &T::sounds)
        .field("paused", &T::paused)
        .field("completeCallback", &T::completeCallback)
        .property("finalText", &T::get_finalText)
        .property("typing", &T::get_typing)
        .method("resetText", &T::resetText)
        .method("start", &T::start, {rt::Value(), false, false, rt::Value(), rt::Value()})
        .method("skip", &T::skip)
        .method("update", &T::update);
}
