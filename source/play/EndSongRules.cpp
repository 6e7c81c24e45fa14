/*
 * Decides what follows a finished song from plain arguments alone, touching no game state; even
 * the file check comes in as a function.
 */
#include "source/play/EndSongRules.h"

bool EndSongRules::savesRecords(bool demoMode, double scoreMultiplier) {
    return !demoMode && scoreMultiplier > 0;
}

EndSongRules::Next EndSongRules::next(bool storyMode, int32_t songsLeft, bool victoryScreen) {
    // Remaining story songs win over the results screen, so that screen can only follow the last
    // one.
    if (storyMode && songsLeft > 0) return Next::NextSong;
    if (victoryScreen) return Next::Results;
    return storyMode ? Next::StoryMenu : Next::Freeplay;
}

double EndSongRules::weekAccuracy(double accuracySum, int32_t weekLength) {
    return accuracySum / double(weekLength > 0 ? weekLength : 1);
}

std::string EndSongRules::nextChart(const std::string& songLower, const std::string& ending,
                                    const Exists& exists) {
    // With "song" and "-alt" this asks for assets/data/song/song-alt.json; the folder keeps the
    // plain name.
    std::string withEnding = songLower + ending;
    return exists("assets/data/" + songLower + "/" + withEnding + ".json") ? withEnding : songLower;
}

std::string EndSongRules::presenceDetails(const std::string& song, const std::string& difficulty,
                                          const std::string& letterRank) {
    return "Reviewing Score -- " + song + " (" + difficulty + ") " + letterRank;
}
