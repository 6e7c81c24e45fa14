/*
 * Builds the text pairs from a Play record alone: title and scoreLine make the two shared parts,
 * and each public method joins them differently.
 */
#include "source/play/PlayPresence.h"

#include "source/play/Ratings.h"
#include "source/play/SetupRules.h"

namespace {

// The play line starts on a line of its own; the pause line does not.
std::string scoreLine(const PlayPresence::Play& play) {
    return SetupRules::presenceState(play.accuracy, play.score, play.misses);
}

} // namespace

std::string PlayPresence::title(const Play& play) {
    return play.song + " (" + play.difficulty + ") " + Ratings::GenerateLetterRank(play.accuracy);
}

PlayPresence::Line PlayPresence::paused(const std::string& pauseText, const Play& play) {
    // Drops the first character, the line break; substr(1) throws on an empty string, so the score
    // line must never be empty.
    return {pauseText + title(play), scoreLine(play).substr(1)};
}

PlayPresence::Line PlayPresence::resumed(const std::string& presence, const Play& play, bool songRunning,
                                         double songLength, double songPosition) {
    if (!songRunning) return {presence, title(play)};
    // With a length of 120000 and a position of 45000, endMs is 75000.
    return {presence + " " + title(play), scoreLine(play), true, songLength - songPosition};
}

PlayPresence::Line PlayPresence::playing(const std::string& presence, const Play& play) {
    return {presence + " " + title(play), scoreLine(play)};
}
