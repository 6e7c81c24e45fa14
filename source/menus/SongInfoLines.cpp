/*
 * Turns one score record into the panel's text, with one helper for each value that needs a name
 * or rounding.
 */
#include "source/menus/SongInfoLines.h"

#include "runtime/NumberText.h"

#include <array>
#include <cmath>

std::string SongInfoLines::text(const Shown& record, const std::string& view) {
    std::string out = "Score: " + std::to_string(record.score);
    out += "\nAccuracy: " + accuracyText(record.accuracy);
    out += "\nFC Level:" + fcLevelName(record.fcLevel);
    if (view != "best") {
        out += "\n" + judgeName(record.judge);
        if (record.fullComboModifier) out += "\nTotally grinded for this lmao";
    }
    return out;
}

std::string SongInfoLines::fcLevelName(int32_t level) {
    static constexpr std::array<const char*, 6> names = {"Clear", "Sdcb", "Shit", "Bad", "Good", "Sick"};
    // The level is checked before it indexes the table; outside 0 to 5 the line ends after its
    // label.
    if (level < 0 || level >= int32_t(names.size())) return "";
    return names[size_t(level)];
}

std::string SongInfoLines::judgeName(int32_t judge) {
    switch (judge) {
    case 8:
        return "Judge JUSTICE";
    case 9:
        return "Classic Judge";
    case 10:
        return "Hard Judge";
    default:
        // Other presets count from one, so 3 reads "Judge 4"; the 64-bit sum cannot overflow.
        return "Judge " + std::to_string(int64_t(judge) + 1);
    }
}

std::string SongInfoLines::accuracyText(double accuracy) {
    // 0.98766 becomes 9877 hundredths, shown as 98.77.
    double hundredths = std::floor(accuracy * 100 * 100 + 0.5);
    return rt::floatToString(hundredths / 100);
}
