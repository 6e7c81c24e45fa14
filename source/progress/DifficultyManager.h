#pragma once

#include "runtime/Array.h"
#include "runtime/Binding.h"
#include "runtime/IntMap.h"
#include "runtime/StringMap.h"
#include "source/progress/DifficultyChange.h"

#include <string>

// The difficulty table: names the difficulties (identified everywhere by their position in the
// table) and knows which of them each free-play song and each story week has.
class DifficultyManager {
    RT_STATIC_CLASS(DifficultyManager)
  public:
    static constexpr const char* tablePath = "assets/images/custom_difficulties/difficulties";

    // The parsed table file; null until init.
    static rt::Value diffJson;
    // Lower-cased song name -> ascending indexes of the difficulties whose chart exists.
    static rt::Ref<rt::StringMap> supportedDiff;
    // Week position -> ascending indexes of the difficulties the week offers.
    static rt::Ref<rt::IntMap> weeksSupported;

    // Reads the table, probes every free-play song's charts and derives the weeks' lists. An
    // empty or malformed table is an error naming its file.
    static void init();
    static std::string getDiffName(int32_t difficulty);
    // "" for the default difficulty, else "-" and the name as written.
    static std::string getDiffEnding(int32_t difficulty);
    static int32_t getDefaultDiff();
    // Steps with wrap-around in both directions.
    static rt::Ref<DifficultyChange> changeDifficulty(int32_t difficulty, int32_t change = 0);
    // The same, skipping the difficulties the song (or the week) lacks.
    static rt::Ref<DifficultyChange> changeDifficultySans(int32_t difficulty, int32_t change = 0,
                                                          const std::string& song = "tutorial");
    static rt::Ref<DifficultyChange> changeDiffStorySans(int32_t difficulty, int32_t change = 0,
                                                         int32_t week = 0);
    // A difficulty the song has: the given one, else the default, else its highest.
    static int32_t getValidDiff(int32_t difficulty, const std::string& song);
    // The difficulty a song is played at: the given one when its chart file is there, else the
    // default, whose ending getDiffEnding gives. Free play and a story replay both fall back so.
    static int32_t playableDiff(int32_t difficulty, const std::string& song);

  private:
    static std::string chartPath(const std::string& song, int32_t difficulty);
    static rt::Array& entries();
    static rt::Value entry(int32_t difficulty);
    static rt::Ref<rt::Array> songDifficulties(const std::string& song);
    static rt::Ref<DifficultyChange> changeSkipping(int32_t difficulty, int32_t change,
                                                    const rt::Ref<rt::Array>& allowed);
    static void readSongs();
    static void readWeeks();
};
