/*
 * Keeps the score records in string-keyed maps and mirrors them into the bound save's data.
 * formatSong() builds the keys; getters read through entry(), which files a default for a missing
 * key, and setters go through store(), which also flushes. saveScore() and saveWeekScore() decide
 * which records a finished run replaces. load() has to follow the binding of a save: without it
 * the next write would put the map in memory over the one the save holds.
 */
#include "source/progress/Highscore.h"

#include "engine/core/FlxG.h"
#include "engine/save/FlxSave.h"
#include "runtime/Log.h"
#include "source/core/OptionsHandler.h"
#include "source/progress/DataCopy.h"
#include "source/progress/DifficultyIcons.h"
#include "source/progress/ModifierState.h"
#include "source/progress/SaveBatch.h"

#include <functional>

// The maps start empty rather than null, so records can be read and written before load() swaps in
// those of the save.
rt::Ref<rt::StringMap> Highscore::songScores = rt::make<rt::StringMap>();
rt::Ref<rt::StringMap> Highscore::songAccuracy = rt::make<rt::StringMap>();
rt::Ref<rt::StringMap> Highscore::songFCLevels = rt::make<rt::StringMap>();
rt::Ref<rt::StringMap> Highscore::songJudge = rt::make<rt::StringMap>();
// Changed through setComplete() alone; saveScore() leaves completions untouched.
rt::Ref<rt::StringMap> Highscore::songCompletions = rt::make<rt::StringMap>();
rt::Ref<rt::StringMap> Highscore::songModifiersUsed = rt::make<rt::StringMap>();
rt::Ref<rt::StringMap> Highscore::songOptionsUsed = rt::make<rt::StringMap>();

namespace {

// A map a script replaced with null reads as empty and is recreated by the next write.
rt::StringMap& mapOf(rt::Ref<rt::StringMap>& map) {
    if (!map) map = rt::make<rt::StringMap>();
    return *map;
}

// Sets the entry and mirrors the map into the bound save's data, without writing the file.
void mirror(rt::Ref<rt::StringMap>& map, const char* saveKey, const std::string& key, rt::Value value) {
    mapOf(map).set(key, std::move(value));
    // The map is set again on every write because load() and mapOf() may have made a new one that
    // the save data does not hold yet.
    if (FlxG::save && FlxG::save->data) FlxG::save->data->set(saveKey, map);
}

// The stored entry, after storing the default when there is none. A default is not flushed: it is
// made again by the next read, so it can wait for the next real save to reach the disk.
rt::Value entry(rt::Ref<rt::StringMap>& map, const char* saveKey, const std::string& key,
                const std::function<rt::Value()>& makeDefault) {
    // The default comes from a callback so that it is built on a miss only; for the options and
    // modifiers it is a deep copy.
    if (!mapOf(map).exists(key)) mirror(map, saveKey, key, makeDefault());
    return mapOf(map).get(key);
}

// A stored accuracy that holds no number reads as 0.
double floatOf(const rt::Value& v) {
    return v.isNumber() ? v.asFloat() : 0.0;
}

// Absent entries always lose; present ones are compared as numbers, and one that holds no
// number never compares true, so it is never replaced.
bool below(rt::Ref<rt::StringMap>& map, const std::string& key, double value) {
    // Strictly less, so a tie keeps the older record: with 5000 stored, 5000 gives false and 5001
    // gives true.
    return !mapOf(map).exists(key) || mapOf(map).get(key).asFloat() < value;
}

// The variant where a tie wins: with level 3 stored, a new 3 gives true and a 2 gives false.
bool atMost(rt::Ref<rt::StringMap>& map, const std::string& key, double value) {
    return !mapOf(map).exists(key) || mapOf(map).get(key).asFloat() <= value;
}

} // namespace

// With a difficulty ending of "-hard", the song "tutorial" and the rank "recent" give
// "tutorial-hard-recent", while the rank "best" gives "tutorial-hard". These strings are the keys
// in the save, so another format would no longer find the records already stored.
std::string Highscore::formatSong(const std::string& song, int32_t diff, const std::string& rank) {
    std::string key = song + DifficultyIcons::getEndingFP(diff);
    if (rank != "best") key += "-" + rank;
    return key;
}

void Highscore::store(rt::Ref<rt::StringMap>& map, const char* saveKey, const std::string& key,
                      rt::Value value) {
    // Mirrored before the flush, so that the flush finds the new value in the save data.
    mirror(map, saveKey, key, std::move(value));
    if (FlxG::save && FlxG::save->data) SaveBatch::flush(); // before the services start there is no file
}

// The setters take a finished key from formatSong(), unlike the getters, which build it from song,
// difficulty and rank.
void Highscore::setScore(const std::string& key, int32_t score) {
    store(songScores, "songScores", key, score);
}
void Highscore::setAccuracy(const std::string& key, double accuracy) {
    store(songAccuracy, "songAccuracy", key, accuracy);
}
void Highscore::setFCLevel(const std::string& key, int32_t level) {
    store(songFCLevels, "songFCLevels", key, level);
}
void Highscore::setJudge(const std::string& key, int32_t judge) {
    store(songJudge, "songJudge", key, judge);
}
void Highscore::setComplete(const std::string& key, bool complete) {
    store(songCompletions, "songCompletions", key, complete);
}
void Highscore::setModifiersUsed(const std::string& key, const rt::Value& modifiers) {
    store(songModifiersUsed, "songModifiersUsed", key, deepCopy(modifiers));
}
void Highscore::setOptionsUsed(const std::string& key, const rt::Value& options) {
    store(songOptionsUsed, "songOptionsUsed", key, deepCopy(options));
}

int32_t Highscore::getScore(const std::string& song, int32_t diff, const std::string& rank) {
    std::string key = formatSong(song, diff, rank);
    // A miss stores the 0, and from then on the key counts as present for below() and atMost(): a
    // later score has to be above 0 to beat it.
    return entry(songScores, "songScores", key, [] { return rt::Value(0); }).asInt();
}
double Highscore::getAccuracy(const std::string& song, int32_t diff, const std::string& rank) {
    std::string key = formatSong(song, diff, rank);
    return floatOf(entry(songAccuracy, "songAccuracy", key, [] { return rt::Value(0.0); }));
}
bool Highscore::getComplete(const std::string& song, int32_t diff, const std::string& rank) {
    std::string key = formatSong(song, diff, rank);
    return entry(songCompletions, "songCompletions", key, [] { return rt::Value(false); }).truthy();
}
int32_t Highscore::getFCLevel(const std::string& song, int32_t diff, const std::string& rank) {
    std::string key = formatSong(song, diff, rank);
    return entry(songFCLevels, "songFCLevels", key, [] { return rt::Value(0); }).asInt();
}
int32_t Highscore::getJudge(const std::string& song, int32_t diff, const std::string& rank) {
    std::string key = formatSong(song, diff, rank);
    // The default is 9, not 0, the same judge the script binding of saveScore() fills in when none
    // is given.
    return entry(songJudge, "songJudge", key, [] { return rt::Value(9); }).asInt();
}
rt::Value Highscore::getModifiersUsed(const std::string& song, int32_t diff, const std::string& rank) {
    std::string key = formatSong(song, diff, rank);
    // A miss files the modifiers as they stand at the time of the read, copied so that later
    // toggles do not reach the stored record.
    return entry(songModifiersUsed, "songModifiersUsed", key,
                 [] { return deepCopy(ModifierState::namedModifiers); });
}
rt::Value Highscore::getOptionsUsed(const std::string& song, int32_t diff, const std::string& rank) {
    std::string key = formatSong(song, diff, rank);
    return entry(songOptionsUsed, "songOptionsUsed", key,
                 [] { return deepCopy(OptionsHandler::get_options()); });
}
int32_t Highscore::getWeekScore(int32_t week, int32_t diff, const std::string& rank) {
    // Weeks live in the same maps as songs, under a made-up song name: week 3 is stored as "week3"
    // plus the difficulty ending and rank.
    return getScore(weekSong(week), diff, rank);
}
double Highscore::getWeekAccuracy(int32_t week, int32_t diff, const std::string& rank) {
    return getAccuracy(weekSong(week), diff, rank);
}

// Writes one complete record under one key. Each setter asks for a flush of its own, so callers
// open a SaveBatch first. Options and modifiers are copied anew by their setters, so two records
// never share them.
void Highscore::saveRecord(const std::string& key, int32_t score, double accuracy, int32_t fcLevel,
                           int32_t judge, const rt::Value& options, const rt::Value& modifiers) {
    setScore(key, score);
    setAccuracy(key, accuracy);
    setFCLevel(key, fcLevel);
    setJudge(key, judge);
    setOptionsUsed(key, options);
    setModifiersUsed(key, modifiers);
}

void Highscore::saveScore(const std::string& song, int32_t score, int32_t diff, double accuracy,
                          int32_t fcLevel, int32_t judge) {
    // Has to stand before the first setter. A run that beats everything makes four records of six
    // values plus three plain values, 27 setter calls, and the batch joins their flushes into one.
    SaveBatch batch;
    // Options and modifiers are taken once, so the records written below describe the same run.
    rt::Value options = OptionsHandler::get_options();
    rt::Value modifiers = ModifierState::namedModifiers;
    std::string bestScore = formatSong(song, diff, "best-score");
    std::string recent = formatSong(song, diff, "recent");
    std::string bestAccuracy = formatSong(song, diff, "best-accuracy");
    std::string bestFullCombo = formatSong(song, diff, "best-fullcombo");
    // The key the getters use by default. Its values are set one by one below, so its score,
    // accuracy and full-combo level can come from three different runs, whereas each suffixed key
    // describes a single run.
    std::string plain = formatSong(song, diff, "best");

    // The recent record is replaced whatever the result.
    saveRecord(recent, score, accuracy, fcLevel, judge, options, modifiers);
    // The score decides here by itself: a run of 6000 against a stored 5000 takes over the whole
    // best-score record even with a lower accuracy, and the best-accuracy record stays as it was.
    if (below(songScores, bestScore, score)) {
        saveRecord(bestScore, score, accuracy, fcLevel, judge, options, modifiers);
        setScore(plain, score);
    }
    if (below(songAccuracy, bestAccuracy, accuracy)) {
        saveRecord(bestAccuracy, score, accuracy, fcLevel, judge, options, modifiers);
        setAccuracy(plain, accuracy);
    }
    if (atMost(songFCLevels, bestFullCombo, fcLevel)) {
        saveRecord(bestFullCombo, score, accuracy, fcLevel, judge, options, modifiers);
        // The plain level is compared separately, as the two keys can differ: with no
        // best-fullcombo entry but a plain level of 4, a run of level 2 creates the record and
        // leaves the 4 alone.
        if (atMost(songFCLevels, plain, fcLevel)) setFCLevel(plain, fcLevel);
    }
}

void Highscore::saveWeekScore(int32_t week, int32_t score, int32_t diff, double accuracy,
                              const std::string& rank) {
    SaveBatch batch;
    std::string key = formatSong(weekSong(week), diff, rank);
    // The score alone decides: on a tie or a lower score the stored accuracy stays too, even if
    // this run's was better.
    if (!below(songScores, key, score)) return;
    setScore(key, score);
    setAccuracy(key, accuracy);
}

void Highscore::load() {
    // Holds a reference to the static map, so assigning through a slot replaces the static itself.
    // The save keys must match those the setters use, or load() would look where no write went.
    struct Slot {
        rt::Ref<rt::StringMap>& map;
        const char* saveKey;
    };
    const Slot slots[] = {{songScores, "songScores"},
                          {songAccuracy, "songAccuracy"},
                          {songFCLevels, "songFCLevels"},
                          {songJudge, "songJudge"},
                          {songModifiersUsed, "songModifiersUsed"},
                          {songOptionsUsed, "songOptionsUsed"},
                          {songCompletions, "songCompletions"}};
    // Without a bound save every map ends up empty.
    rt::Record* data = FlxG::save ? FlxG::save->data.get() : nullptr;
    for (const Slot& slot : slots) {
        rt::Value stored = data ? data->get(slot.saveKey) : rt::Value();
        auto* map = stored.asStringMap();
        // A null means the key was never written and is not worth a log line. Reaching the log
        // needs a stored value and therefore a bound save, so get_name() has an object to work on.
        if (!map && !stored.isNull())
            RT_LOG("Save " + FlxG::save->get_name() + ": " + slot.saveKey + " holds " + stored.typeName() +
                   ", not a score map; read as empty");
        // The same object, so later setters keep writing into what the save object holds.
        slot.map = map ? rt::Ref<rt::StringMap>(map) : rt::make<rt::StringMap>();
    }
}

RT_REFLECT(Highscore, "Highscore", "Highscore") {
    // The rank default for scripts, kept equal to the default argument the C++ declarations use.
    const std::vector<rt::Value> best = {std::string("best")};
    b.staticField("songScores", &Highscore::songScores)
        .staticField("songAccuracy", &Highscore::songAccuracy)
        .staticField("songFCLevels", &Highscore::songFCLevels)
        .staticField("songJudge", &Highscore::songJudge)
        .staticField("songCompletions", &Highscore::songCompletions)
        .staticField("songModifiersUsed", &Highscore::songModifiersUsed)
        .staticField("songOptionsUsed", &Highscore::songOptionsUsed)
        .staticMethod("formatSong", &Highscore::formatSong, best)
        .staticMethod("getScore", &Highscore::getScore, best)
        .staticMethod("getAccuracy", &Highscore::getAccuracy, best)
        .staticMethod("getComplete", &Highscore::getComplete, best)
        .staticMethod("getFCLevel", &Highscore::getFCLevel, best)
        .staticMethod("getJudge", &Highscore::getJudge, best)
        .staticMethod("getModifiersUsed", &Highscore::getModifiersUsed, best)
        .staticMethod("getOptionsUsed", &Highscore::getOptionsUsed, best)
        .staticMethod("getWeekScore", &Highscore::getWeekScore, best)
        .staticMethod("getWeekAccuracy", &Highscore::getWeekAccuracy, best)
        .staticMethod("setScore", &Highscore::setScore)
        .staticMethod("setAccuracy", &Highscore::setAccuracy)
        .staticMethod("setFCLevel", &Highscore::setFCLevel)
        .staticMethod("setJudge", &Highscore::setJudge)
        .staticMethod("setComplete", &Highscore::setComplete)
        .staticMethod("setModifiersUsed", &Highscore::setModifiersUsed)
        .staticMethod("setOptionsUsed", &Highscore::setOptionsUsed)
        .staticMethod("saveScore", &Highscore::saveScore, {0, 0, 0.0, 0, 9})
        .staticMethod("saveWeekScore", &Highscore::saveWeekScore, {1, 0, 0, 0.0, std::string("best")})
        .staticMethod("load", &Highscore::load);
}
