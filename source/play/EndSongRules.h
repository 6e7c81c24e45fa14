#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The end of a song over plain values: whether its records are saved, where the game goes next,
// the week's average accuracy, the next chart's name and the results presence line (its state line is the
// play state's).
class EndSongRules {
  public:
    enum class Next { Results, Freeplay, StoryMenu, NextSong };

    // Records are kept only for runs that count: not the demo, and a multiplier above 0.
    static bool savesRecords(bool demoMode, double scoreMultiplier);
    // `songsLeft` is the story playlist's length after the finished song left it.
    static Next next(bool storyMode, int32_t songsLeft, bool victoryScreen);
    // The sum of the week's accuracies over its song count; a count of 0 or less (a story run not
    // set up by the story menu) counts as 1, so no NaN reaches the save.
    static double weekAccuracy(double accuracySum, int32_t weekLength);

    using Exists = std::function<bool(const std::string&)>;
    // The chart of the next song: song + ending when that file exists, else the song alone.
    static std::string nextChart(const std::string& songLower, const std::string& ending,
                                 const Exists& exists);

    static std::string presenceDetails(const std::string& song, const std::string& difficulty,
                                       const std::string& letterRank);
};
