/*
 * Reads section fields defensively: a value of the wrong type becomes 0 or false.
 */
#include "source/rules/SectionRecord.h"

int32_t SectionRecord::lengthInSteps() const {
    rt::Value v = section_.get("lengthInSteps");
    return v.isNumber() ? v.asInt() : 0;
}

bool SectionRecord::changeBPM() const {
    rt::Value v = section_.get("changeBPM");
    return v.isBool() ? v.asBool() : v.isNumber() && v.asInt() != 0;
}
