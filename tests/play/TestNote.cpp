/*
 * Gives the test note its health values and registers its members by name, which is how the
 * judging reads a note.
 */
#include "tests/play/TestNote.h"

// Any name not listed, even a misspelt one, ends at -0.03 and raises no error; "bad" is the one
// that gives 0.
double TestNote::getHealth(const std::string& judgement) const {
    if (judgement == "sick") return 0.04;
    if (judgement == "good") return 0.02;
    if (judgement == "miss") return -0.05;
    return judgement == "bad" ? 0 : -0.03;
}

// The strings are the names used for lookup. A member added to the class has to be listed here
// too, or it cannot be found by name.
RT_REFLECT(TestNote, "TestNote", "TestNote") {
    b.parent<FlxSprite>()
        .field("strumTime", &TestNote::strumTime)
        .field("noteData", &TestNote::noteData)
        .field("mustPress", &TestNote::mustPress)
        .field("canBeHit", &TestNote::canBeHit)
        .field("tooLate", &TestNote::tooLate)
        .field("wasGoodHit", &TestNote::wasGoodHit)
        .field("isSustainNote", &TestNote::isSustainNote)
        .field("isLiftNote", &TestNote::isLiftNote)
        .field("mineNote", &TestNote::mineNote)
        .field("nukeNote", &TestNote::nukeNote)
        .field("dontCountNote", &TestNote::dontCountNote)
        .field("dontEdit", &TestNote::dontEdit)
        .field("shouldBeSung", &TestNote::shouldBeSung)
        .field("altNum", &TestNote::altNum)
        .field("sustainLength", &TestNote::sustainLength)
        .field("rating", &TestNote::rating)
        .field("oppntSing", &TestNote::oppntSing)
        .method("getHealth", &TestNote::getHealth);
}
