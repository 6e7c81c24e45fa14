#pragma once

#include "runtime/Binding.h"

#include <functional>
#include <string>

// Which animation a character plays to sing a direction, given which animations it has: the miss
// pose when it exists (else the plain pose, tinted), and the alternative variant when that exists.
class SingChoice {
    RT_STATIC_CLASS(SingChoice)
  public:
    struct Pick {
        std::string name;
        bool tinted = false; // no miss pose: the plain pose shows in the miss tint
    };
    using HasAnimation = std::function<bool(const std::string&)>;

    // 0 "singLEFT", 1 "singDOWN", 2 "singUP", 3 "singRIGHT", anything else "".
    static std::string poseName(int32_t direction);
    // "" for 0 and below, "-alt" for 1, "-" + n + "alt" above.
    static std::string variantSuffix(int32_t alt);
    static Pick choose(int32_t direction, bool miss, int32_t alt, const HasAnimation& has);
};
