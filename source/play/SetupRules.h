#pragma once

#include "runtime/Binding.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The play-state set-up's decisions over plain values: the song id of the preload list, the
// presence texts, the lane count, the judgement pack, the note speed, the mood of the dialogue
// and which dialogue file a song uses.
class SetupRules {
    RT_STATIC_CLASS(SetupRules)
  public:
    static constexpr const char* missingDialogue =
        ":dad: The game tried to get a dialog file but couldn't find it. Please make sure there is a "
        "dialog file named \"dialog.txt\".";

    // Blanks become "-", lower case; "dad-battle" is "dadbattle" and "philly-nice" "philly".
    static std::string songId(const std::string& song);
    static std::string iconRpc(const std::string& opponent);
    static std::string detailsText(bool storyMode, int32_t week);
    static std::string presenceDetails(const std::string& presence, const std::string& song,
                                       const std::string& difficulty, double accuracy);
    static std::string presenceState(double accuracy, int32_t score, int32_t misses);
    // Lanes per side from the chart; anything below 1 (or no number) is 4, with a log line.
    static int32_t noteAmount(const rt::Value& preferred);
    // The option's entry of the pack list, replaced by the UI pack's own folder when it is "none"
    // or the chart forces its judgements.
    static std::string judgementPack(const std::vector<std::string>& packs, int32_t preferred,
                                     bool forceJudgements, const std::string& uiPackFolder);
    static double noteSpeed(bool slow, bool accel, bool fast);

    struct Mood {
        bool stressTankmen = false;
        bool regen = false;
        double regenAmount = 0;
        bool degen = false;
        double degenAmount = 0;
        bool practice = false;
        bool perfect = false; // "mfc", "fc" or "gfc"
    };
    static std::string moodSuffix(const Mood& mood);

    using Exists = std::function<bool(const std::string&)>;
    // The first dialogue file of the search (player's folder, opponent's, the song's dialog.txt,
    // its dialogue.txt), each preferring its mood variant; none when there is no such file. A part
    // ("-end") follows each file's stem, before the mood.
    static std::optional<std::string> dialogueFile(const std::string& player, const std::string& opponent,
                                                   const std::string& song, const std::string& mood,
                                                   const Exists& exists, const std::string& part = "");
};
