/*
 * Answers whether a week or song has been scored by trying Highscore at each difficulty index from
 * 0 up. Callers pass in the difficulty count, so one read of the table can serve many checks.
 */
#include "source/progress/WeekScores.h"

#include "runtime/Array.h"
#include "source/core/JsonFile.h"
#include "source/progress/DifficultyManager.h"
#include "source/progress/Highscore.h"
#include "source/progress/UnlockFlags.h"

#include <functional>

namespace {
// Stops at the first difficulty with a score; a count of 0 gives false without calling scored.
bool anyDifficulty(int32_t count, const std::function<bool(int32_t)>& scored) {
    for (int32_t d = 0; d < count; ++d)
        if (scored(d)) return true;
    return false;
}
} // namespace

int32_t WeekScores::difficultyCount() {
    rt::Value table = JsonFile::readOptional(DifficultyManager::tablePath);
    rt::Array* list = table.get("difficulties").asArray();
    return list ? list->length() : 0;
}

bool WeekScores::weekScored(int32_t week, int32_t difficulties) {
    // A score of 0 counts as not scored.
    return anyDifficulty(difficulties, [&](int32_t d) { return Highscore::getWeekScore(week, d) != 0; });
}

bool WeekScores::songScored(const std::string& song, int32_t difficulties) {
    return anyDifficulty(difficulties, [&](int32_t d) { return Highscore::getScore(song, d) != 0; });
}

bool WeekScores::weekFlagsPass(const std::vector<std::string>& flags, int32_t difficulties) {
    // Song flags are answered with true, so only debug and week flags can fail here.
    return UnlockFlags::allPass(
        flags, [&](int32_t week) { return weekScored(week, difficulties); },
        [](const std::string&) { return true; });
}
