#pragma once

#include "runtime/Binding.h"
#include "runtime/StringMap.h"

#include <string>

// The player's score records per song, difficulty and record kind, and per story week. Each map
// is also the value of the bound save object's data key of the same name; every write flushes,
// once per operation for those that set many (a stored default waits for the next write).
class Highscore {
    RT_STATIC_CLASS(Highscore)
  public:
    static rt::Ref<rt::StringMap> songScores;
    static rt::Ref<rt::StringMap> songAccuracy;
    static rt::Ref<rt::StringMap> songFCLevels;
    static rt::Ref<rt::StringMap> songJudge;
    static rt::Ref<rt::StringMap> songCompletions;
    static rt::Ref<rt::StringMap> songModifiersUsed;
    static rt::Ref<rt::StringMap> songOptionsUsed;

    // Song + difficulty ending + "-" + rank; the rank "best" adds nothing.
    static std::string formatSong(const std::string& song, int32_t diff, const std::string& rank);

    // Getters store their default for a key they do not find; being made again by any later read,
    // it is not flushed on its own but reaches the disk with the next write.
    static int32_t getScore(const std::string& song, int32_t diff, const std::string& rank = "best");
    static double getAccuracy(const std::string& song, int32_t diff, const std::string& rank = "best");
    static bool getComplete(const std::string& song, int32_t diff, const std::string& rank = "best");
    static int32_t getFCLevel(const std::string& song, int32_t diff, const std::string& rank = "best");
    static int32_t getJudge(const std::string& song, int32_t diff, const std::string& rank = "best");
    static rt::Value getModifiersUsed(const std::string& song, int32_t diff,
                                      const std::string& rank = "best");
    static rt::Value getOptionsUsed(const std::string& song, int32_t diff, const std::string& rank = "best");
    static int32_t getWeekScore(int32_t week, int32_t diff, const std::string& rank = "best");
    static double getWeekAccuracy(int32_t week, int32_t diff, const std::string& rank = "best");

    static void setScore(const std::string& key, int32_t score);
    static void setAccuracy(const std::string& key, double accuracy);
    static void setFCLevel(const std::string& key, int32_t level);
    static void setJudge(const std::string& key, int32_t judge);
    static void setComplete(const std::string& key, bool complete);
    // Both store a copy, so a later toggle or option change never rewrites a stored record.
    static void setModifiersUsed(const std::string& key, const rt::Value& modifiers);
    static void setOptionsUsed(const std::string& key, const rt::Value& options);

    // End of a song: the recent record, and each best the run beats (a full-combo tie replaces).
    static void saveScore(const std::string& song, int32_t score, int32_t diff, double accuracy,
                          int32_t fcLevel, int32_t judge);
    // End of a week: a better score replaces the week's score and accuracy.
    static void saveWeekScore(int32_t week, int32_t score, int32_t diff, double accuracy,
                              const std::string& rank = "best");
    // Adopts the bound save object's maps; a key that holds no map gives an empty one.
    static void load();

  private:
    static std::string weekSong(int32_t week) { return "week" + std::to_string(week); }
    static void store(rt::Ref<rt::StringMap>& map, const char* saveKey, const std::string& key,
                      rt::Value value);
    static void saveRecord(const std::string& key, int32_t score, double accuracy, int32_t fcLevel,
                           int32_t judge, const rt::Value& options, const rt::Value& modifiers);
};
