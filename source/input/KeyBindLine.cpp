#include "source/input/KeyBindLine.h"

#include "engine/input/FlxKey.h"

std::string KeyBindLine::text(int32_t line, const std::vector<int32_t>& codes) {
    static const char* const labels[] = {"Left: ", "Down: ", "Up: ", "Right: "};
    if (line < 0 || line >= int32_t(std::size(labels))) return lost;
    std::string out = labels[line];
    for (size_t i = 0; i < codes.size(); ++i)
        out += (i ? "," : "") + FlxKey::toString(codes[i]).toString();
    return out;
}
