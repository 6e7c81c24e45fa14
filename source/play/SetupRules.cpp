/*
 * Computes the choices and texts for setting up a song, with no state of its own. songId,
 * noteAmount and noteSpeed settle raw input into usable values, moodSuffix yields a suffix of the
 * kind dialogueFile puts into a file name, and the presence methods format text. presenceDetails
 * depends on more than its arguments: its letter rank also reads the play state's counters through
 * Ratings.
 */
#include "source/play/SetupRules.h"

#include "runtime/Log.h"
#include "runtime/NumberText.h"
#include "source/play/Ratings.h"
#include "source/rules/HelperFunctions.h"
#include "source/rules/LowerCase.h"

std::string SetupRules::songId(const std::string& song) {
    std::string id = song;
    for (char& c : id)
        if (c == ' ') c = '-';
    id = lowerCase(id);
    // Compared after blanks and case are settled, so "Dad Battle" and "dad-battle" both end as
    // "dadbattle".
    if (id == "dad-battle") return "dadbattle";
    if (id == "philly-nice") return "philly";
    return id;
}

std::string SetupRules::iconRpc(const std::string& opponent) {
    if (opponent == "mom-car") return "mom";
    if (opponent == "monster-christmas") return "monster";
    if (opponent == "senpai-angry") return "senpai";
    return opponent;
}

std::string SetupRules::detailsText(bool storyMode, int32_t week) {
    return storyMode ? "Story Mode: Week " + std::to_string(week) : "Freeplay";
}

std::string SetupRules::presenceDetails(const std::string& presence, const std::string& song,
                                        const std::string& difficulty, double accuracy) {
    return presence + " " + song + " (" + difficulty + ") " + Ratings::GenerateLetterRank(accuracy);
}

std::string SetupRules::presenceState(double accuracy, int32_t score, int32_t misses) {
    return "\nAcc: " + rt::floatToString(HelperFunctions::truncateFloat(accuracy, 2)) +
           "% | Score: " + std::to_string(score) + " | Fucked: " + std::to_string(misses);
}

int32_t SetupRules::noteAmount(const rt::Value& preferred) {
    // The type is tested first, so a value that is no number falls through to 4, as 0 does.
    if (preferred.isNumber() && preferred.asInt() >= 1) return preferred.asInt();
    RT_LOG("preferredNoteAmount " + preferred.toString() + " is not a lane count of 1 or more; using 4");
    return 4;
}

std::string SetupRules::judgementPack(const std::vector<std::string>& packs, int32_t preferred,
                                      bool forceJudgements, const std::string& uiPackFolder) {
    // An index outside the list gives an empty name, not the UI pack's folder, unless the
    // judgements are forced.
    std::string pack = preferred >= 0 && size_t(preferred) < packs.size() ? packs[size_t(preferred)] : "";
    return pack == "none" || forceJudgements ? uiPackFolder : pack;
}

double SetupRules::noteSpeed(bool slow, bool accel, bool fast) {
    double speed = 0.45;
    if (slow) speed = 0.3;
    // Later flags win: slow with accel is back at 0.45, and fast gives 0.9 whatever the others
    // are.
    if (accel) {
        speed = 0.45;
        RT_LOG("accel arrows");
    }
    if (fast) speed = 0.9;
    return speed;
}

std::string SetupRules::moodSuffix(const Mood& mood) {
    if (mood.stressTankmen) return "-shit";
    // Regeneration must exceed the drain; with equal amounts the drain is looked at next.
    if (mood.regen && mood.regenAmount > mood.degenAmount) return "-love";
    // An active drain settles the mood here, so practice and perfect count only without one. The
    // upper bounds are exclusive: 50 is already "-scared" and 200 is "-depressed".
    if (mood.degen) {
        if (mood.degenAmount < 50) return "-uneasy";
        if (mood.degenAmount < 100) return "-scared";
        if (mood.degenAmount < 200) return "-terrified";
        return "-depressed";
    }
    if (mood.practice) return "-practice";
    if (mood.perfect) return "-perfect";
    return "";
}

std::optional<std::string> SetupRules::dialogueFile(const std::string& player, const std::string& opponent,
                                                    const std::string& song, const std::string& mood,
                                                    const Exists& exists, const std::string& part) {
    // Each place as (stem, ending): the plain file stem + ending, its mood variant stem + mood + ending.
    const std::string chars = "assets/images/custom_chars/";
    const std::string songFolder = "assets/data/" + song + "/";
    const std::pair<std::string, std::string> places[] = {
        {chars + player + "/" + song + "Dialog", ".txt"},
        {chars + opponent + "/" + song + "Dialog", ".txt"},
        {songFolder + "dialog", ".txt"},
        {songFolder + "dialogue", ".txt"},
    };
    for (const auto& [place, ending] : places) {
        std::string stem = place + part;
        // The plain file decides whether a place counts; a mood variant without it is passed over.
        // With part "-end" and mood "-love", the song folder is first asked for dialog-end.txt,
        // and if that exists dialog-end-love.txt is preferred.
        if (!exists(stem + ending)) continue;
        std::string variant = stem + mood + ending;
        return exists(variant) ? variant : stem + ending;
    }
    return std::nullopt;
}

RT_REFLECT(SetupRules, "SetupRules", "SetupRules") {
    b.staticMethod("songId", &SetupRules::songId)
        .staticMethod("iconRpc", &SetupRules::iconRpc)
        .staticMethod("detailsText", &SetupRules::detailsText)
        .staticMethod("noteAmount", &SetupRules::noteAmount)
        .staticMethod("noteSpeed", &SetupRules::noteSpeed);
}
