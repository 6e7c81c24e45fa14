/*
 * Holds the difficulty table and works out which difficulties each song and week can be played at.
 * init loads the table, then tests for chart files song by song, then sums those results up per
 * week; each stage needs the one before it. The stepping methods share one wrap-around step, and
 * the Sans variants repeat it until they reach an index in the song's or week's list. Difficulties
 * are passed around as indices into the table, and names serve only for display and file names.
 */
#include "source/progress/DifficultyManager.h"

#include "runtime/Record.h"
#include "source/core/JsonFile.h"
#include "source/core/QTBAssets.h"
#include "source/progress/FreeplayList.h"
#include "source/progress/WeekList.h"
#include "source/rules/LowerCase.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

// Null until init has run; entries() turns that state into an error.
rt::Value DifficultyManager::diffJson;
// Lower-case song name to the list of difficulty indices that have a chart.
rt::Ref<rt::StringMap> DifficultyManager::supportedDiff = rt::make<rt::StringMap>();
// Week position to the list of difficulty indices the week offers.
rt::Ref<rt::IntMap> DifficultyManager::weeksSupported = rt::make<rt::IntMap>();

namespace {

constexpr const char* songListPath = FreeplayList::basePath;

// The returned list still belongs to the holder, which must outlive the reference. The path only
// serves to name the file in the error.
rt::Array& listField(const rt::Value& holder, const char* key, const std::string& path) {
    auto* list = holder.get(key).asArray();
    if (!list) throw rt::Error(path + ": expected a list under \"" + key + "\"");
    return *list;
}

// Script numbers may be floats, so the comparison is made as floats: 1.0 matches 1. Items that are
// not numbers are passed over.
bool holds(const rt::Array& list, int32_t difficulty) {
    return std::any_of(list.items().begin(), list.items().end(), [difficulty](const rt::Value& v) {
        return v.isNumber() && v.asFloat() == difficulty;
    });
}

std::string upperCase(std::string s) {
    // toupper is undefined for negative values, so bytes above 127 must go through unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

} // namespace

rt::Array& DifficultyManager::entries() {
    if (diffJson.isNull())
        throw rt::Error(std::string(tablePath) + ": the difficulty table has not been read yet");
    auto& list = listField(diffJson, "difficulties", tablePath);
    // Every step wraps modulo the table's size, which must not be zero.
    if (list.size() == 0)
        throw rt::Error(std::string(tablePath) + ": the difficulty table lists no difficulties");
    return list;
}

// An entry whose name is not text is an error here, so callers can use the name without checking
// it.
rt::Value DifficultyManager::entry(int32_t difficulty) {
    rt::Value found = entries().at(difficulty);
    if (!found.get("name").isString())
        throw rt::Error(std::string(tablePath) + ": no difficulty with a name at index " +
                        std::to_string(difficulty));
    return found;
}

std::string DifficultyManager::getDiffName(int32_t difficulty) {
    return upperCase(entry(difficulty).get("name").asString());
}

// Charts of the default difficulty carry no suffix. With default 1, index 1 gives an empty ending
// and an index 2 named "hard" gives "-hard". The name keeps the table's case, unlike in
// getDiffName.
std::string DifficultyManager::getDiffEnding(int32_t difficulty) {
    rt::Value defaultDiff = diffJson.get("defaultDiff");
    if (defaultDiff.isNumber() && defaultDiff.asFloat() == difficulty) return "";
    return "-" + entry(difficulty).get("name").asString();
}

int32_t DifficultyManager::getDefaultDiff() {
    return diffJson.get("defaultDiff").asInt();
}

// Song "fresh" at a difficulty with the ending "-hard" gives assets/data/fresh/fresh-hard.json.
// The song's case is kept, so callers choose it.
std::string DifficultyManager::chartPath(const std::string& song, int32_t difficulty) {
    return "assets/data/" + song + "/" + song + getDiffEnding(difficulty) + ".json";
}

int32_t DifficultyManager::playableDiff(int32_t difficulty, const std::string& song) {
    // Only the asked difficulty's chart is tested; the default is returned without a test of its
    // own.
    return QTBAssets::exists(chartPath(lowerCase(song), difficulty)) ? difficulty : getDefaultDiff();
}

rt::Ref<DifficultyChange> DifficultyManager::changeDifficulty(int32_t difficulty, int32_t change) {
    int64_t range = int64_t(entries().size());
    int64_t target = int64_t(difficulty) + change;
    // The % operator keeps the sign of a negative number, so the target is first raised to zero or
    // above by whole table lengths. With 3 difficulties, -1 gains 3 and ends at 2; -3 gains 6 and
    // wraps to 0. The sum is made in 64 bits, so it cannot overflow.
    if (target < 0) target += range * int64_t(std::trunc(double(-target) / double(range) + 1));
    int32_t wrapped = int32_t(target % range);
    return rt::make<DifficultyChange>(wrapped, getDiffName(wrapped));
}

// Steps until it meets an allowed index. With 3 difficulties and 0 and 2 allowed, +1 from 0 passes
// over 1 and returns 2. A change of 0 keeps an allowed difficulty and otherwise searches upwards.
rt::Ref<DifficultyChange> DifficultyManager::changeSkipping(int32_t difficulty, int32_t change,
                                                            const rt::Ref<rt::Array>& allowed) {
    auto first = changeDifficulty(difficulty, change);
    if (change == 0 && holds(*allowed, difficulty)) return first;
    int32_t step = change == 0 ? 1 : change;
    int32_t current = difficulty;
    // As many tries as there are entries takes a step of one round the full circle, back to the
    // start. If none is allowed, as with an empty list, the plain first step is the answer.
    for (size_t i = 0, n = entries().size(); i < n; ++i) {
        auto next = changeDifficulty(current, step);
        if (holds(*allowed, next->difficulty)) return next;
        current = next->difficulty;
    }
    return first;
}

// A known song returns the table's own list, not a copy, so callers must not change it. An unknown
// song gets a new empty list.
rt::Ref<rt::Array> DifficultyManager::songDifficulties(const std::string& song) {
    auto* list = supportedDiff ? supportedDiff->get(lowerCase(song)).asArray() : nullptr;
    return list ? rt::Ref<rt::Array>(list) : rt::make<rt::Array>();
}

rt::Ref<DifficultyChange> DifficultyManager::changeDifficultySans(int32_t difficulty, int32_t change,
                                                                  const std::string& song) {
    return changeSkipping(difficulty, change, songDifficulties(song));
}

rt::Ref<DifficultyChange> DifficultyManager::changeDiffStorySans(int32_t difficulty, int32_t change,
                                                                 int32_t week) {
    auto* list = weeksSupported ? weeksSupported->get(week).asArray() : nullptr;
    // A week that is not in the table counts as an empty list, which makes this a plain step.
    return changeSkipping(difficulty, change, list ? rt::Ref<rt::Array>(list) : rt::make<rt::Array>());
}

// Tries the asked difficulty, then the default, then the last one in the song's list. With 0 and 2
// available and default 1, asking for 1 gives 2. A song with an empty list gives 0.
int32_t DifficultyManager::getValidDiff(int32_t difficulty, const std::string& song) {
    auto list = songDifficulties(song);
    if (holds(*list, difficulty)) return difficulty;
    if (holds(*list, getDefaultDiff())) return getDefaultDiff();
    return list->size() == 0 ? 0 : list->items().back().asInt();
}

void DifficultyManager::init() {
    rt::Value table = JsonFile::readByBase(tablePath);
    rt::Value previous = diffJson;
    // entries() reads the static table, so the new one has to be in place before it can be
    // checked.
    diffJson = table;
    try {
        entries();
    } catch (const rt::Error&) {
        diffJson = previous; // keep a usable table rather than one every step would fail on
        throw;
    }
    if (!supportedDiff) supportedDiff = rt::make<rt::StringMap>();
    if (!weeksSupported) weeksSupported = rt::make<rt::IntMap>();
    // Songs come before weeks, because readWeeks counts what readSongs stored.
    readSongs();
    readWeeks();
}

void DifficultyManager::readSongs() {
    rt::Value categories = FreeplayList::read();
    if (categories.isNull()) throw rt::Error(QTBAssets::readFailure(songListPath + std::string(".json")));
    auto* list = categories.asArray();
    if (!list) throw rt::Error(std::string(songListPath) + ": expected a list of categories");
    size_t count = entries().size();
    for (const rt::Value& category : list->items()) {
        for (const rt::Value& song : listField(category, "songs", songListPath).items()) {
            // A song is listed either as plain text or as a record with a name.
            std::string name = song.isString() ? song.asString() : song.get("name").toString();
            // Indices are added in rising order, so the last item, which getValidDiff falls back
            // on, is the highest.
            auto found = rt::make<rt::Array>();
            for (size_t i = 0; i < count; ++i) {
                // The chart's file name keeps the song's case; the table is keyed in lower case,
                // the way every reader looks songs up.
                if (QTBAssets::exists(chartPath(name, int32_t(i)))) found->push(int32_t(i));
            }
            supportedDiff->set(lowerCase(name), found);
        }
    }
}

void DifficultyManager::readWeeks() {
    size_t count = entries().size();
    for (const WeekList::Week& week : WeekList::weeks(WeekList::readOrLog())) {
        std::vector<int32_t> pool;
        for (const std::string& song : week.songs) {
            // Each song adds an index at most once, so counting an index in the pool tells how
            // many songs have that chart. A song that readSongs did not store adds nothing.
            auto has = songDifficulties(song);
            for (const rt::Value& d : has->items())
                pool.push_back(d.asInt());
        }
        auto offered = rt::make<rt::Array>();
        int64_t songCount = int64_t(week.songs.size());
        // A week without songs has no charts, so it offers nothing.
        for (size_t i = 0; songCount > 0 && i < count; ++i) {
            // All songs but one suffice: the bound is one below the song count.
            auto times = std::count(pool.begin(), pool.end(), int32_t(i));
            // In a week of three songs, a difficulty found for two of them is offered (2 >= 2),
            // while one found for a single song is not.
            if (int64_t(times) >= songCount - 1) offered->push(int32_t(i));
        }
        weeksSupported->set(week.position, offered);
    }
}

RT_REFLECT(DifficultyManager, "DifficultyManager", "DifficultyManager") {
    // chartPath and playableDiff are not bound here. The defaults let scripts leave out the
    // change, the song or the week.
    b.staticField("diffJson", &DifficultyManager::diffJson)
        .staticField("supportedDiff", &DifficultyManager::supportedDiff)
        .staticField("weeksSupported", &DifficultyManager::weeksSupported)
        .staticMethod("init", &DifficultyManager::init)
        .staticMethod("getDiffName", &DifficultyManager::getDiffName)
        .staticMethod("getDiffEnding", &DifficultyManager::getDiffEnding)
        .staticMethod("getDefaultDiff", &DifficultyManager::getDefaultDiff)
        .staticMethod("changeDifficulty", &DifficultyManager::changeDifficulty, {0})
        .staticMethod("changeDifficultySans", &DifficultyManager::changeDifficultySans,
                      {0, std::string("tutorial")})
        .staticMethod("changeDiffStorySans", &DifficultyManager::changeDiffStorySans, {0, 0})
        .staticMethod("getValidDiff", &DifficultyManager::getValidDiff);
}
