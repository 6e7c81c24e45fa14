#pragma once

#include "engine/scene/FlxSprite.h"

#include <string>

// A note as the judging reads it, by field name: the real note class carries the same fields.
class TestNote : public FlxSprite {
    RT_CLASS(TestNote)
  public:
    double strumTime = 1000;
    int32_t noteData = 0;
    bool mustPress = true, canBeHit = true, tooLate = false, wasGoodHit = false, isSustainNote = false;
    bool isLiftNote = false, mineNote = false, nukeNote = false, dontCountNote = false, dontEdit = false;
    bool shouldBeSung = true;
    int32_t altNum = 0;
    double sustainLength = 0;
    std::string rating;
    rt::Value oppntSing;
    // Distinct per judgement, so a test sees which one was applied.
    double getHealth(const std::string& judgement) const;
};
