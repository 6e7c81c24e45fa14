/*
 * Checks how Highscore files runs under string keys, which of them replace earlier records, and
 * when the result reaches the disk. Scores, judges, accuracies and the rest live in separate
 * static maps that share the keys formatSong makes, and load ties those maps to the bound save
 * slot. A slot must therefore be bound before load, and the tests compare the maps in memory with
 * the save read back from disk. As the maps, options and modifiers are static, the fixture sets
 * them up for each test.
 */
#include "source/progress/Highscore.h"
#include "SaveFolder.h"
#include "runtime/Json.h"
#include "runtime/Record.h"
#include "source/core/OptionsHandler.h"
#include "source/progress/DifficultyManager.h"
#include "source/progress/ModifierState.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// A bound slot, the three difficulties easy/normal/hard with normal the default, known options
// and a filled registry; the score maps start empty.
class HighscoreTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.save->bind("save0", "Pendrix"));
        // Index 1, normal, is the default difficulty, so its keys carry no difficulty name, while
        // 0 and 2 add "-easy" and "-hard".
        DifficultyManager::diffJson = rt::parseJson(
            R"({"difficulties": [{"name": "easy"}, {"name": "normal"}, {"name": "hard"}], "defaultDiff": 1})");
        // Judge 9 is what an unplayed song must report in GettersStoreTheirDefaults.
        OptionsHandler::lastOptions = rt::Record::of({{"judge", 9}, {"downscroll", false}});
        OptionsHandler::needToRefresh = false;
        ModifierState::init();
        // Comes after bind because load takes its maps from the slot's data.
        Highscore::load();
    }
    void TearDown() override {
        // The modifiers outlive the fixture, so one left on by a test would still be on for
        // whoever uses them next.
        for (const rt::Value& m : ModifierState::modifiers->items())
            m.asRecord()->set("value", false);
        OptionsHandler::lastOptions = nullptr;
        OptionsHandler::needToRefresh = true;
    }
    SaveFolder folder;
};

TEST_F(HighscoreTest, KeysJoinSongEndingAndRank) {
    struct Case {
        const char* song;
        int32_t diff;
        const char* rank;
        const char* key;
    } cases[] = {
        {"tutorial", 1, "best", "tutorial"},
        {"tutorial", 1, "recent", "tutorial-recent"},
        {"tutorial", 2, "recent", "tutorial-hard-recent"},
        {"tutorial", 0, "best", "tutorial-easy"},
        {"Tutorial", 0, "best-fullcombo", "Tutorial-easy-best-fullcombo"},
        {"week3", 1, "best", "week3"},
        {"week3", 2, "best", "week3-hard"},
        // Kept as the format makes them: a song named "a-hard" shares the keys of "a" on hard.
        {"a-hard", 1, "best", "a-hard"},
        {"a", 2, "best", "a-hard"},
    };
    // A key is the song, then the difficulty unless it is the default, then the rank unless it is
    // "best". So "tutorial" on 2 with "recent" gives "tutorial-hard-recent", and on 1 with "best"
    // just "tutorial".
    for (const auto& c : cases)
        EXPECT_EQ(Highscore::formatSong(c.song, c.diff, c.rank), c.key);
    // Weeks share the song maps under the name "week" plus their number, so week 3 on hard lands
    // in songScores as "week3-hard".
    Highscore::saveWeekScore(3, 10, 2, 50.0);
    EXPECT_TRUE(Highscore::songScores->exists("week3-hard"));
    EXPECT_EQ(Highscore::getWeekScore(3, 2), 10);
}

TEST_F(HighscoreTest, SaveScoreKeepsEachBestByItsOwnRule) {
    // The judge number tells which run wrote a record.
    struct Run {
        int32_t score;
        double accuracy;
        int32_t fc, judge;
        // Judges expected under recent, best-score, best-accuracy, best-fullcombo afterwards.
        int32_t recent, bestScore, bestAccuracy, bestFullCombo;
        // The plain record afterwards.
        int32_t plainScore;
        double plainAccuracy;
        int32_t plainFC;
    } runs[] = {
        {100, 0.5, 2, 1, 1, 1, 1, 1, 100, 0.5, 2}, // first run: every record
        {100, 0.5, 2, 2, 2, 1, 1, 2, 100, 0.5, 2}, // all equal: only the full combo is replaced
        {200, 0.4, 1, 3, 3, 3, 1, 2, 200, 0.5, 2}, // new best score, worse full combo
    };
    // The runs build on each other. The second ties on everything: score and accuracy need a
    // strictly better value and keep judge 1, while an equal full combo is replaced and takes
    // judge 2. The third raises the score from 100 to 200, but its accuracy of 0.4 and full combo
    // of 1 leave the other two bests alone.
    for (const auto& r : runs) {
        Highscore::saveScore("bopeebo", r.score, 2, r.accuracy, r.fc, r.judge);
        SCOPED_TRACE("run with judge " + std::to_string(r.judge));
        EXPECT_EQ(Highscore::songJudge->get("bopeebo-hard-recent").asInt(), r.recent);
        EXPECT_EQ(Highscore::songJudge->get("bopeebo-hard-best-score").asInt(), r.bestScore);
        EXPECT_EQ(Highscore::songJudge->get("bopeebo-hard-best-accuracy").asInt(), r.bestAccuracy);
        EXPECT_EQ(Highscore::songJudge->get("bopeebo-hard-best-fullcombo").asInt(), r.bestFullCombo);
        // The plain record is no single run: after the third it holds that run's score of 200 next
        // to the first run's accuracy of 0.5.
        EXPECT_EQ(Highscore::songScores->get("bopeebo-hard").asInt(), r.plainScore);
        EXPECT_DOUBLE_EQ(Highscore::songAccuracy->get("bopeebo-hard").asFloat(), r.plainAccuracy);
        EXPECT_EQ(Highscore::songFCLevels->get("bopeebo-hard").asInt(), r.plainFC);
        EXPECT_FALSE(Highscore::songJudge->exists("bopeebo-hard"))
            << "the plain record has no judge of its own";
    }
    // Every entry reached the disk.
    auto disk = folder.onDisk("save0");
    EXPECT_EQ(disk->get("songScores").asStringMap()->get("bopeebo-hard").asInt(), 200);
    EXPECT_EQ(disk->get("songJudge").asStringMap()->get("bopeebo-hard-best-fullcombo").asInt(), 2);
    // One entry each for recent, best-score, best-accuracy and best-fullcombo; the plain key
    // stores no modifiers.
    EXPECT_EQ(disk->get("songModifiersUsed").asStringMap()->size(), 4u);
}

// Each finished write of a save file renames a new copy into its folder.
class SaveWrites {
  public:
    // Non-blocking, so that count returns once the queue is empty instead of waiting for another
    // event. It sees only what is already queued and so relies on a write being finished when the
    // save operation returns.
    explicit SaveWrites(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
        // A watch can only be placed on a folder that exists.
        std::filesystem::create_directories(folder);
        inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
    }
    ~SaveWrites() { close(fd_); }
    // Reading removes the events, so each call counts the writes since the one before.
    int count() {
        int n = 0;
        // The bytes are read in place as inotify_event, which needs that type's alignment.
        alignas(inotify_event) char buffer[4096];
        // One read can return several events of different sizes: each is the fixed struct followed
        // by len bytes of name, so the step to the next one has to add both.
        for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + got;
                 p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                ++n;
        return n;
    }

  private:
    int fd_;
};

TEST_F(HighscoreTest, EachSaveOperationWritesTheSaveOnce) {
    struct Case {
        const char* operation;
        std::function<void()> run;
        int writes;
    } cases[] = {
        {"a first score, a best of every kind", [] { Highscore::saveScore("bopeebo", 100, 2, 0.5, 2, 1); },
         1},
        {"a worse score, only the recent record", [] { Highscore::saveScore("bopeebo", 10, 2, 0.1, 4, 2); },
         1},
        {"a better week score", [] { Highscore::saveWeekScore(1, 500, 2, 0.7); }, 1},
        {"a worse week score", [] { Highscore::saveWeekScore(1, 5, 2, 0.7); }, 0},
        {"one field set by a script", [] { Highscore::setScore("bopeebo-easy", 3); }, 1},
        {"the defaults of an unplayed song read",
         [] {
             // Both reads put a default into their map, which changes memory but must not cause a
             // write.
             Highscore::getScore("unplayed", 1);
             Highscore::getJudge("unplayed", 1);
         },
         0},
    };
    // Opened after SetUp, so nothing written there is counted.
    SaveWrites writes(FlxSave::folder() + "/Pendrix");
    // The order of the cases matters: the worse score and the worse week score are worse only
    // against what the case before them, or an earlier one, has stored.
    for (const auto& c : cases) {
        c.run();
        EXPECT_EQ(writes.count(), c.writes) << c.operation;
    }
    // Judge 2 comes from the second case, which shows that its single write carried the new record
    // and not just any data.
    EXPECT_EQ(folder.onDisk("save0")->get("songJudge").asStringMap()->get("bopeebo-hard-recent").asInt(), 2);
}

TEST_F(HighscoreTest, StoredRecordsAreCopies) {
    Highscore::saveScore("bopeebo", 100, 1, 0.5, 2, 9);
    // The live modifiers and options change after the run was saved. A record that merely pointed
    // at them would now show "fc" and "downscroll" switched on.
    ModifierState::namedModifiers->get("fc").asRecord()->set("value", true);
    OptionsHandler::get_options()->set("downscroll", true);
    for (const char* rank : {"recent", "best-score", "best-accuracy", "best-fullcombo"}) {
        rt::Value modifiers = Highscore::getModifiersUsed("bopeebo", 1, rank);
        EXPECT_FALSE(modifiers.get("fc").get("value").truthy()) << rank;
        // The copy must take nested values along too, not only the on/off flag.
        EXPECT_EQ(modifiers.get("fc").get("conflicts").asArray()->size(), 10u) << rank;
        EXPECT_FALSE(Highscore::getOptionsUsed("bopeebo", 1, rank).get("downscroll").truthy()) << rank;
    }
    // A setter called directly copies too.
    Highscore::setModifiersUsed("direct", ModifierState::namedModifiers);
    // The same check the other way round: stored while on, then switched off, the entry must stay
    // on.
    ModifierState::namedModifiers->get("fc").asRecord()->set("value", false);
    EXPECT_TRUE(Highscore::songModifiersUsed->get("direct").get("fc").get("value").truthy());
}

TEST_F(HighscoreTest, GettersStoreTheirDefaults) {
    EXPECT_EQ(Highscore::getJudge("unplayed", 1, "best"), 9);
    // Difficulty 1 is the default and "best" adds nothing, so the entry sits under the bare song
    // name.
    EXPECT_EQ(Highscore::songJudge->get("unplayed").asInt(), 9);
    // Compares identity, not content: the slot holds the very map Highscore works on, so an entry
    // made in memory goes out with the slot's next write without being copied over.
    EXPECT_EQ(folder.save->data->get("songJudge").asObject(), Highscore::songJudge.get());
    // A default is made again by any read, so it waits for the next real write to reach the disk.
    EXPECT_FALSE(folder.onDisk("save0")->get("songJudge").asStringMap()) << "a default alone writes nothing";
    // Setting a score writes the whole slot, which takes the waiting judge default of another song
    // with it.
    Highscore::setScore("played", 1);
    EXPECT_EQ(folder.onDisk("save0")->get("songJudge").asStringMap()->get("unplayed").asInt(), 9);

    EXPECT_EQ(Highscore::getScore("unplayed", 0), 0);
    EXPECT_TRUE(Highscore::songScores->exists("unplayed-easy"));
    EXPECT_FALSE(Highscore::getComplete("unplayed", 1));
    EXPECT_TRUE(Highscore::songCompletions->exists("unplayed"));
    EXPECT_DOUBLE_EQ(Highscore::getWeekAccuracy(2, 2), 0.0);
    EXPECT_TRUE(Highscore::songAccuracy->exists("week2-hard"));
    rt::Value modifiers = Highscore::getModifiersUsed("unplayed", 1);
    EXPECT_NE(modifiers.asObject(), ModifierState::namedModifiers.get()) << "the default is a copy";
    EXPECT_EQ(modifiers.asRecord()->size(), 24u);
    // An entry that holds no number reads as zero.
    Highscore::songScores->set("odd", rt::Value("x"));
    EXPECT_EQ(Highscore::getScore("odd", 1), 0);
    EXPECT_DOUBLE_EQ(Highscore::getAccuracy("odd", 1), 0.0);
}

TEST_F(HighscoreTest, WeekScoreKeepsTheBestRun) {
    struct Save {
        int32_t score;
        double accuracy;
        int32_t expectedScore;
        double expectedAccuracy;
    } saves[] = {
        {500, 30.0, 500, 30.0},
        {500, 90.0, 500, 30.0}, // an equal score changes nothing
        {400, 95.0, 500, 30.0},
        {600, 10.0, 600, 10.0}, // a better score brings its own accuracy
    };
    // Only the score decides, and it must be strictly higher; score and accuracy then change
    // together. So 90.0 with an equal 500 is dropped, while 600 replaces 30.0 with 10.0. Song
    // records differ here, as they keep the best of each separately.
    for (const auto& s : saves) {
        Highscore::saveWeekScore(2, s.score, 0, s.accuracy);
        EXPECT_EQ(Highscore::getWeekScore(2, 0), s.expectedScore);
        EXPECT_DOUBLE_EQ(Highscore::getWeekAccuracy(2, 0), s.expectedAccuracy);
    }
    EXPECT_FALSE(Highscore::songScores->exists("week2")) << "the default difficulty is another record";
    // An entry that holds no value is never replaced.
    Highscore::songScores->set("week5-easy", rt::Value());
    Highscore::saveWeekScore(5, 100, 0, 1.0);
    EXPECT_TRUE(Highscore::songScores->get("week5-easy").isNull());
}

TEST_F(HighscoreTest, LoadAdoptsTheSlotsMaps) {
    // These two go to save0 and are what the end of the test expects to find there again.
    Highscore::setFCLevel("tutorial", 3);
    Highscore::setComplete("tutorial", true);
    folder.save->close();
    // Another slot without levels, and with damaged score and accuracy maps.
    ASSERT_TRUE(folder.save->bind("save1", "Pendrix"));
    // The slot is filled before load runs: one proper map, an array and a number where maps
    // belong, and no songFCLevels at all.
    auto judges = rt::make<rt::StringMap>();
    judges->set("tutorial", 4);
    folder.save->data->set("songJudge", judges);
    folder.save->data->set("songScores", rt::Array::of({1, 2}));
    folder.save->data->set("songAccuracy", 7);
    // The complaints about damaged maps are printed to standard output, so it is captured around
    // load only.
    testing::internal::CaptureStdout();
    Highscore::load();
    std::string log = testing::internal::GetCapturedStdout();
    // Level 3 from the first slot must not linger when the new slot has no map of its own.
    EXPECT_EQ(Highscore::songFCLevels->size(), 0u);
    EXPECT_EQ(Highscore::songJudge.get(), judges.get()) << "the slot's own map is adopted";
    EXPECT_EQ(Highscore::songScores->size(), 0u);
    EXPECT_EQ(Highscore::songAccuracy->size(), 0u);
    EXPECT_NE(log.find("songScores holds Array"), std::string::npos) << log;
    EXPECT_NE(log.find("songAccuracy holds Int"), std::string::npos) << log;
    Highscore::setScore("tutorial", 50); // the emptied map goes back to the slot with the next write
    EXPECT_EQ(folder.onDisk("save1")->get("songScores").asStringMap()->get("tutorial").asInt(), 50);
    // Back on the first slot, everything written before comes back.
    folder.save->close();
    ASSERT_TRUE(folder.save->bind("save0", "Pendrix"));
    // Binding alone does not switch the maps; they belong to the former slot until load runs
    // again.
    Highscore::load();
    EXPECT_EQ(Highscore::songFCLevels->get("tutorial").asInt(), 3);
    EXPECT_TRUE(Highscore::getComplete("tutorial", 1));
}

TEST_F(HighscoreTest, ScriptsReachEveryOperationByName) {
    // Looks the class up by name in the registry, as a script would, so a method missing there
    // fails here even though C++ callers could still reach it.
    rt::Value cls = rt::Registry::classValue(*rt::Registry::findClass("Highscore"));
    auto call = [&](const char* name, std::vector<rt::Value> args) {
        // The vector lives until the call returns, so the pointer handed to rt::Args stays valid
        // throughout.
        return cls.asObject()->callMethod(name, rt::Args(args.data(), args.size()));
    };
    call("saveScore",
         {rt::Value("fresh"), rt::Value(300), rt::Value(0), rt::Value(0.75), rt::Value(4), rt::Value(8)});
    EXPECT_EQ(call("getScore", {rt::Value("fresh"), rt::Value(0)}).asInt(), 300);
    EXPECT_EQ(call("getJudge", {rt::Value("fresh"), rt::Value(0), rt::Value("recent")}).asInt(), 8);
    EXPECT_EQ(call("formatSong", {rt::Value("fresh"), rt::Value(2), rt::Value("recent")}).asString(),
              "fresh-hard-recent");
    // Leaves out difficulty and accuracy, so the defaults must be filled in on this path too. The
    // score is read back under 0, which makes an omitted difficulty easy and not the default one,
    // normal.
    call("saveWeekScore", {rt::Value(4), rt::Value(70)});
    EXPECT_EQ(call("getWeekScore", {rt::Value(4), rt::Value(0)}).asInt(), 70);
}

} // namespace
