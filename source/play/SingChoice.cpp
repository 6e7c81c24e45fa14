/*
 * Builds an animation name from a pose, "miss" and a variant suffix, adding a part only after the
 * has callback confirms an animation. The plain pose itself is returned unchecked.
 */
#include "source/play/SingChoice.h"

std::string SingChoice::poseName(int32_t direction) {
    static const char* const poses[] = {"singLEFT", "singDOWN", "singUP", "singRIGHT"};
    return direction >= 0 && direction < 4 ? poses[direction] : "";
}

std::string SingChoice::variantSuffix(int32_t alt) {
    if (alt <= 0) return "";
    return alt == 1 ? "-alt" : "-" + std::to_string(alt) + "alt";
}

SingChoice::Pick SingChoice::choose(int32_t direction, bool miss, int32_t alt, const HasAnimation& has) {
    std::string name = poseName(direction);
    std::string suffix = variantSuffix(alt);
    bool missExists = miss && has(name + "miss");
    bool altMissExists = miss && alt > 0 && has(name + "miss" + suffix);
    // When a variant is asked for, the plain miss pose is not enough. For alt 1 with singUPmiss
    // and singUP-alt but no singUPmiss-alt, the name stays "singUP" here and ends as "singUP-alt".
    if (missExists && (alt == 0 || altMissExists)) name += "miss";
    if (alt > 0 && (!miss || altMissExists) && has(name + suffix)) name += suffix;
    // Depends on the plain miss pose alone, so the "singUP-alt" of that case is not tinted.
    bool tinted = miss && !missExists;
    // A second look for the variant: a miss whose alternative miss is missing falls back to the
    // plain alternative pose.
    if (alt > 0 && has(name + suffix)) name += suffix;
    return {name, tinted};
}

RT_REFLECT(SingChoice, "SingChoice", "SingChoice") {
    b.staticMethod("poseName", &SingChoice::poseName)
        .staticMethod("variantSuffix", &SingChoice::variantSuffix);
}
