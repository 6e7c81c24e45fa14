/*
 * Builds a section from its length in steps and registers its fields by name, with 16 as the
 * constructor's registered default.
 */
#include "source/rules/Section.h"

int32_t Section::COPYCAT = 0;

Section::Section(int32_t lengthInSteps) : lengthInSteps(lengthInSteps) {}

RT_REFLECT(Section, "Section", "Section") {
    b.ctor<int32_t>({16})
        .field("sectionNotes", &Section::sectionNotes)
        .field("lengthInSteps", &Section::lengthInSteps)
        .field("typeOfSection", &Section::typeOfSection)
        .field("mustHitSection", &Section::mustHitSection)
        .staticField("COPYCAT", &Section::COPYCAT);
}
