#pragma once

#include "engine/scene/FlxSprite.h"

#include <cstdint>
#include <string>

// A note in play read and written by field name, so judging works on every note a chart or a
// script puts into the play state's group, whatever its class.
class NoteView {
  public:
    explicit NoteView(FlxSprite& note) : note_(note) {}

    FlxSprite& sprite() const { return note_; }
    bool flag(const char* field) const;
    double number(const char* field) const;
    int32_t integer(const char* field) const;
    rt::Value field(const char* field) const;
    void set(const char* field, const rt::Value& value) const;
    // The note's health change for a judgement, 0 when it cannot say.
    double health(const std::string& judgement) const;

  private:
    FlxSprite& note_;
};
