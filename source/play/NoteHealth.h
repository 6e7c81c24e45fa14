#pragma once

#include <optional>
#include <string>

// The health a rating of a note is worth, seen from the side that took it (negative for a loss):
// mines and nukes first, then the flat rule or the rating table, with the note's amounts and
// multipliers and the play state's gain and loss factors.
class NoteHealth {
  public:
    struct Note {
        bool mine = false;
        bool nuke = false;
        std::optional<double> healAmount;
        std::optional<double> damageAmount;
        double healMultiplier = 1;
        double damageMultiplier = 1;
        bool consistentHealth = false;
        std::optional<std::string> healCutoff;
        bool ignoreHealthMods = false;
    };
    struct Factors {
        double gain = 1; // PlayState.healthGainMultiplier
        double loss = 1; // PlayState.healthLossMultiplier
        bool vornHealth = false;
    };

    static double change(const Note& note, const std::string& rating, const Factors& factors);

  private:
    // -1 when the rating is not one of the six; 0 sick to 5 miss.
    static int rank(const std::string& rating);
    static double unscaled(const Note& note, const std::string& rating, bool vornHealth);
};
