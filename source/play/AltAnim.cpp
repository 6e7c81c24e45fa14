/*
 * Settles a note's alternative animation number from the note and its chart section, then derives
 * the animation name suffix from the result.
 */
#include "source/play/AltAnim.h"

#include <cmath>

namespace {

double numberOf(const rt::Value& v) {
    return v.isNumber() && std::isfinite(v.asFloat()) ? v.asFloat() : 0;
}

} // namespace

AltAnim::Choice AltAnim::forNote(bool altNote, int32_t noteAltNum, const rt::Value& section) {
    Choice c;
    c.altNum = noteAltNum;
    if (section.isRecord()) {
        rt::Value altAnimNum = section.get("altAnimNum");
        double sectionNum = numberOf(altAnimNum);
        bool sectionAlt = section.get("altAnim").truthy();
        if (sectionNum > 0 || sectionAlt) {
            // A section number of 3 gives 3 and "-3alt" for a plain note, but altNote or the
            // section's altAnim flag turns it into 1.
            if (sectionNum == 1 || sectionAlt || altNote)
                c.altNum = 1;
            else if (sectionNum != 0)
                c.altNum = altAnimNum.asInt();
        }
    }
    if (c.altNum == 1)
        c.suffix = "-alt";
    else if (c.altNum > 1)
        c.suffix = "-" + std::to_string(c.altNum) + "alt";
    return c;
}
