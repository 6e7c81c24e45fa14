#include "source/play/ComboDigits.h"

#include <algorithm>
#include <cstdlib>

std::vector<int32_t> ComboDigits::digits(int32_t combo) {
    // A script can write any number into the combo; its magnitude is what shows.
    int64_t rest = std::llabs(int64_t(combo));
    std::vector<int32_t> out;
    do {
        out.push_back(int32_t(rest % 10));
        rest /= 10;
    } while (rest > 0);
    while (out.size() < 3)
        out.push_back(0);
    std::reverse(out.begin(), out.end());
    return out;
}

double ComboDigits::x(double anchorX, int32_t place) {
    return anchorX + spacing * place + firstOffset;
}

bool ComboDigits::shown(int32_t combo) {
    return combo >= 10 || combo == 0;
}
