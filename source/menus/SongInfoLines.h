#pragma once

#include <cstdint>
#include <string>

// The lines of the song info panel for one score record: score, accuracy, full-combo level, and
// outside the "best" view the judge preset and the note on full-combo modifiers.
class SongInfoLines {
  public:
    struct Shown {
        int32_t score = 0;
        double accuracy = 0; // a fraction: 1 is 100 %
        int32_t fcLevel = 0;
        int32_t judge = 9;
        bool fullComboModifier = false;
    };
    static std::string text(const Shown& record, const std::string& view);
    // 0 "Clear" to 5 "Sick"; other levels have no name.
    static std::string fcLevelName(int32_t level);
    static std::string judgeName(int32_t judge);
    // The fraction in percent, rounded to two decimals (halves up), in its shortest form.
    static std::string accuracyText(double accuracy);
};
