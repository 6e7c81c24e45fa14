/*
 * Checks that saved data comes back exactly and that no failure costs the player an earlier save.
 * FlxSave binds a name to a file in the data folder, holds a record in memory and writes it on
 * flush(); SaveCodec turns values into text and back. The tests mostly write with one FlxSave and
 * read with a second, so that the file is what gets compared. Damage, unreadable files, refused
 * names and killed writers are each set up on the real file system, below a temporary
 * XDG_DATA_HOME.
 */
#include "engine/save/FlxSave.h"
#include "engine/save/SaveCodec.h"
#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/IntMap.h"
#include "runtime/StringMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <linux/capability.h>
#include <set>
#include <sstream>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Points the data folder at a fresh path for the test. The path is cleared but not created, so a
// test can also check that nothing was written at all.
struct Saves : ::testing::Test {
    fs::path root;
    void SetUp() override {
        root = fs::temp_directory_path() / ("quovel-save-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        setenv("XDG_DATA_HOME", root.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path folder() const { return root / "quillbox77" / "trundlewick"; }
};

// Takes this thread's power to read past file modes (root has it) for the scope, so a mode of
// 000 denies reading as it does for a user.
class NoFileOverride {
  public:
    NoFileOverride() {
        // Version 3 of this interface describes 64 capabilities in two 32-bit halves, which is why
        // both arrays have two elements.
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        // Both capability numbers are below 32, so their bits sit in the first half. Only the
        // effective set is reduced; the permitted set keeps them, and that is what allows the
        // destructor to take them back.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header_, reduced);
    }
    ~NoFileOverride() { syscall(SYS_capset, &header_, saved_); }

  private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Builds a record with the kinds of value a save can hold, choosing awkward ones: the smallest
// int, an empty string and array, a null field, a negative map key, and text full of the format's
// own punctuation.
rt::Ref<rt::Record> sample() {
    auto smap = rt::make<rt::StringMap>();
    smap->set("tutorial-hard", 12345);
    // The colon and the line break also occur in the file format, so the key survives only if its
    // length, and not a delimiter, decides where it ends.
    smap->set("weird: key\n", 0.5);
    auto imap = rt::make<rt::IntMap>();
    imap->set(-3, "minus three");
    imap->set(7, rt::Value(rt::Array::of({})));
    return rt::Record::of({
        {"int", 1},
        {"float", 1.0},
        {"negative", -2147483647 - 1},
        {"tiny", 1e-300},
        {"text", "a:b;c \xC3\xA9\n"},
        {"empty", ""},
        {"nothing", rt::Value()},
        {"flag", false},
        {"keys", rt::Value(rt::Record::of({{"left", rt::Value(rt::Array::of({68, 37}))}}))},
        {"scores", rt::Value(smap)},
        {"byId", rt::Value(imap)},
        {"mixed", rt::Value(rt::Array::of({1, 2.5, "x", true, rt::Value()}))},
    });
}

// Checks the types along with the values, as an int and a float of equal value would otherwise
// pass for each other. An ASSERT in here leaves only this helper, and the calling test goes on.
void expectSample(const rt::Record& d) {
    EXPECT_TRUE(d.get("int").isInt());
    EXPECT_TRUE(d.get("float").isFloat()); // 1.0 stays a Float
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign is applied.
    EXPECT_EQ(d.get("negative").asInt(), -2147483647 - 1);
    EXPECT_EQ(d.get("tiny").asFloat(), 1e-300);
    EXPECT_EQ(d.get("text").asString(), "a:b;c \xC3\xA9\n");
    EXPECT_TRUE(d.get("empty").isString());
    // A field set to null has to stay distinct from a field that is absent.
    EXPECT_TRUE(d.has("nothing"));
    EXPECT_TRUE(d.get("nothing").isNull());
    EXPECT_TRUE(d.get("flag").isBool());
    EXPECT_EQ(d.get("keys").get("left").asArray()->at(1).asInt(), 37);
    auto* smap = d.get("scores").asStringMap();
    ASSERT_NE(smap, nullptr);
    EXPECT_EQ(smap->keys(), (std::vector<std::string>{"tutorial-hard", "weird: key\n"}));
    EXPECT_TRUE(smap->get("weird: key\n").isFloat());
    auto* imap = d.get("byId").asIntMap();
    ASSERT_NE(imap, nullptr);
    EXPECT_EQ(imap->get(-3).asString(), "minus three");
    EXPECT_TRUE(imap->get(7).isArray());
    auto* mixed = d.get("mixed").asArray();
    ASSERT_EQ(mixed->size(), 5u);
    EXPECT_TRUE(mixed->at(0).isInt());
    EXPECT_TRUE(mixed->at(1).isFloat());
    EXPECT_EQ(d.keys(), sample()->keys()); // field order kept
}

TEST_F(Saves, EveryValueKindSurvivesAFlushAndABind) {
    FlxSave save;
    // No file exists yet; binding still succeeds and starts with an empty record.
    ASSERT_TRUE(save.bind("save0", ""));
    EXPECT_TRUE(save.isEmpty());
    save.data = sample();
    ASSERT_TRUE(save.flush());
    EXPECT_TRUE(fs::exists(folder() / "save0.sol"));
    FlxSave again;
    ASSERT_TRUE(again.bind("save0", ""));
    expectSample(*again.data);
}

TEST_F(Saves, FloatsKeepTheirExactValue) {
    // 0.1 and 1/3 have no exact binary form, and 5e-324 is the smallest double above zero, so a
    // text form with too few digits would change them.
    for (double d : {0.1, -0.0, 1.0 / 3, 1e308, 5e-324, double(INFINITY), -double(INFINITY)}) {
        rt::Value v = SaveCodec::decode(SaveCodec::encode(rt::Value(d)));
        EXPECT_TRUE(v.isFloat());
        EXPECT_EQ(v.asFloat(), d);
        // -0.0 == 0.0 is true, so the comparison above cannot notice a lost sign.
        EXPECT_EQ(std::signbit(v.asFloat()), std::signbit(d));
    }
    // NaN is unequal even to itself, so it needs its own check.
    EXPECT_TRUE(std::isnan(SaveCodec::decode(SaveCodec::encode(rt::Value(NAN))).asFloat()));
}

TEST_F(Saves, FolderFollowsXdgThenHome) {
    EXPECT_EQ(FlxSave::folder(), folder().string());
    unsetenv("XDG_DATA_HOME");
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    if (!home.empty()) {
        EXPECT_EQ(FlxSave::folder(), home + "/.local/share/quillbox77/trundlewick");
    }
    // A relative path in this variable does not count, and the folder falls back to the one under
    // HOME.
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    if (!home.empty()) {
        EXPECT_EQ(FlxSave::folder(), home + "/.local/share/quillbox77/trundlewick");
    }
    FlxSave save;
    // Must come before the bind and flush below, which would otherwise write into the real home
    // folder.
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    ASSERT_TRUE(save.bind("slot", "sub/dir"));
    save.data->set("x", 1);
    ASSERT_TRUE(save.flush());
    EXPECT_TRUE(fs::exists(folder() / "sub" / "dir" / "slot.sol"));
}

// A name has to be one plain part that does not start with a dot. A path has to be relative,
// without empty or ".." parts; "a/.." is refused although it would end up inside the folder.
TEST_F(Saves, NamesThatWouldLeaveTheFolderAreRefused) {
    struct Case {
        const char* name;
        const char* path;
    } cases[] = {{"../escape", ""},   {"a/b", ""},    {".hidden", ""}, {"", ""},
                 {"ok", "../../etc"}, {"ok", "/abs"}, {"ok", "a//b"},  {"ok", "a/.."}};
    for (auto& c : cases) {
        FlxSave save;
        EXPECT_FALSE(save.bind(c.name, c.path)) << c.name << " in " << c.path;
        // A refused bind leaves the object without a file, so there is nothing to flush to.
        EXPECT_FALSE(save.flush());
    }
    // Not even the folder may have been created along the way.
    EXPECT_FALSE(fs::exists(root));
}

TEST_F(Saves, DamagedFileIsKeptAsideAndTheObjectStartsEmpty) {
    fs::create_directories(folder());
    {
        // The text announces two fields but ends after the first.
        std::ofstream(folder() / "save1.sol") << "quovel-save 1\no2:s3:abci1;"; // cut short
    }
    FlxSave save;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(save.bind("save1", ""));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("save1.sol is damaged"), std::string::npos) << log;
    EXPECT_TRUE(save.isEmpty());
    // rfind with position 0 tests only the start of the name, so this counts the files that begin
    // with the prefix.
    int aside = 0;
    for (auto& e : fs::directory_iterator(folder()))
        aside += e.path().filename().string().rfind("save1.sol.damaged-", 0) == 0;
    EXPECT_EQ(aside, 1);
    // The damaged file has been moved away, so its name is free and the object can be used and
    // saved as normal.
    save.data->set("fresh", true);
    ASSERT_TRUE(save.flush());
    FlxSave again;
    again.bind("save1", "");
    EXPECT_TRUE(again.data->get("fresh").truthy());
}

TEST_F(Saves, DamagedTwiceInOneSecondKeepsBothCopies) {
    fs::create_directories(folder());
    // The three texts differ, so a copy that replaced an earlier one would be missing from the set
    // at the end. The loop runs fast enough for names built from the time in seconds to clash.
    const std::string damaged[] = {"quovel-save 1\no2:", "quovel-save 1\no3:", "not a save"};
    testing::internal::CaptureStdout();
    for (const std::string& text : damaged) {
        std::ofstream(folder() / "save1.sol") << text;
        FlxSave save;
        EXPECT_TRUE(save.bind("save1", ""));
    }
    testing::internal::GetCapturedStdout();
    std::set<std::string> kept;
    for (auto& e : fs::directory_iterator(folder()))
        if (e.path().filename().string().rfind("save1.sol.damaged-", 0) == 0) kept.insert(readFile(e.path()));
    EXPECT_EQ(kept, std::set<std::string>(std::begin(damaged), std::end(damaged)));
}

// A file that is there but cannot be read is not damage: it stays where and as it is, and nothing
// is written over it.
TEST_F(Saves, UnreadableFileIsReportedAndLeftAlone) {
    struct Case {
        const char* what;
        // Puts the obstacle in place. The lambdas below capture nothing, which is what lets them
        // convert to a plain function pointer.
        void (*make)(const fs::path& file, const std::string& text);
        const char* reason;
    };
    const Case cases[] = {
        {"no read permission",
         [](const fs::path& file, const std::string& text) {
             std::ofstream(file) << text;
             fs::permissions(file, fs::perms::none);
         },
         "Permission denied"},
        {"a folder in its place",
         [](const fs::path& file, const std::string&) { fs::create_directory(file); }, "Is a directory"},
    };
    // This is a valid save, so a failed bind can only come from reading the file and not from its
    // contents.
    std::string text = SaveCodec::encode(rt::Value(sample()));
    for (const Case& c : cases) {
        fs::remove_all(folder());
        fs::create_directories(folder());
        fs::path file = folder() / "save1.sol";
        c.make(file, text);
        FlxSave save;
        testing::internal::CaptureStdout();
        {
            // The inner block limits the reduced rights to the bind; the checks and the clean-up
            // after it run with the usual ones.
            NoFileOverride asAUser;
            EXPECT_FALSE(save.bind("save1", "")) << c.what;
        }
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("save1.sol cannot be read (" + std::string(c.reason) + ")"), std::string::npos)
            << c.what << ": " << log;
        EXPECT_FALSE(save.get_isBound()) << c.what;
        EXPECT_FALSE(save.flush()) << c.what;
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(folder()))
            names.push_back(e.path().filename().string());
        // Exactly one entry means that no copy was set aside and no temporary was left behind.
        EXPECT_EQ(names, std::vector<std::string>{"save1.sol"}) << c.what;
        // In the folder case there are no bytes to compare. The file has to be made readable again
        // before its contents can be checked.
        if (fs::is_regular_file(file)) {
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(readFile(file), text) << c.what;
        }
    }
}

TEST_F(Saves, EveryCutOfAFileIsDetectedAsDamage) {
    std::string full = SaveCodec::encode(rt::Value(sample()));
    // Runs through every proper beginning of the text, from nothing up to all but the last byte.
    // Since each one must throw, a file cut at any point can never pass for a shorter valid save.
    for (size_t n = 0; n < full.size(); ++n)
        EXPECT_THROW(SaveCodec::decode(full.substr(0, n)), rt::Error) << n;
    EXPECT_THROW(SaveCodec::decode(full + "x"), rt::Error);
    // An absurd element count must end in rt::Error; running out of memory while reserving space
    // for it would throw another type and fail the test.
    EXPECT_THROW(SaveCodec::decode("quovel-save 1\na999999999999:"), rt::Error);
}

TEST_F(Saves, DataThatIsNotDataIsNotWrittenOverTheOldFile) {
    FlxSave save;
    save.bind("save2", "");
    save.data->set("a", 1);
    ASSERT_TRUE(save.flush());
    // A function has no saved form. The flush must notice this before it replaces the file, which
    // is why the value from the first flush can still be read afterwards.
    save.data->set("fn", rt::Value(rt::makeFunction("f", [](const rt::Args&) { return rt::Value(); })));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(save.flush());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Could not save save2"), std::string::npos);
    FlxSave again;
    again.bind("save2", "");
    EXPECT_EQ(again.data->get("a").asInt(), 1);
}

TEST_F(Saves, EraseAndClose) {
    FlxSave save;
    save.bind("save3", "");
    save.data->set("a", 1);
    // There was no flush before this, so finding the value after the next bind shows that close()
    // writes first and then lets go of the file.
    ASSERT_TRUE(save.close());
    EXPECT_FALSE(save.get_isBound());
    EXPECT_FALSE(save.flush());
    ASSERT_TRUE(save.bind("save3", ""));
    EXPECT_EQ(save.data->get("a").asInt(), 1);
    // Erasing deletes the file and empties the record but keeps the binding, so the object can be
    // filled and flushed again.
    ASSERT_TRUE(save.erase());
    EXPECT_TRUE(save.isEmpty());
    EXPECT_FALSE(fs::exists(folder() / "save3.sol"));
    EXPECT_TRUE(save.get_isBound());
}

// A process killed at any moment of a flush leaves the previous or the new contents, whole.
TEST_F(Saves, SurvivesAKillInTheMiddleOfAWrite) {
    {
        // Gives the first round a complete earlier version to fall back on, should the kill come
        // before the child's first write is done.
        FlxSave first;
        first.bind("save4", "");
        first.data->set("generation", 0);
        ASSERT_TRUE(first.flush());
    }
    for (int round = 0; round < 5; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child writes without end and leaves only by being killed, so it never runs on into
        // the rest of the test.
        if (child == 0) {
            FlxSave save;
            save.bind("save4", "");
            // The padding makes a write take longer, so the kill is more likely to land in the
            // middle of one.
            std::string big(200000, 'x');
            for (int32_t g = 1;; ++g) {
                save.data->set("generation", g);
                save.data->set("padding", big);
                save.flush();
            }
        }
        // The wait grows from 20 to 48 ms over the five rounds, so the kills hit different
        // moments.
        usleep(20000 + round * 7000);
        kill(child, SIGKILL);
        // Waits until the child is gone, so that it cannot still be writing when the file is read.
        waitpid(child, nullptr, 0);
        FlxSave after;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(after.bind("save4", ""));
        // A damaged file would have been reported here, so no output means that the contents were
        // whole.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "round " << round;
        EXPECT_TRUE(after.data->get("generation").isInt());
        EXPECT_EQ(std::distance(fs::directory_iterator(folder()), {}), 1) << "round " << round; // save4.sol
    }
}

// What a killed writer leaves beside the file goes when the object is bound; nothing else does.
TEST_F(Saves, BindRemovesTheTemporariesOfAKilledWrite) {
    fs::create_directories(folder());
    // A temporary is the file's name, a dot and six letters or digits. The names to be kept each
    // miss this: one has a longer ending, one has only five characters, and one belongs to another
    // save.
    const char* stale[] = {"save5.sol.Ab12Cd", "save5.sol.zZ0099"};
    const char* kept[] = {"save5.sol.damaged-1700000000", "save5.sol.Ab12C", "other.sol.Ab12Cd"};
    for (const char* name : stale)
        std::ofstream(folder() / name) << "partial";
    for (const char* name : kept)
        std::ofstream(folder() / name) << "";
    FlxSave save;
    // There is no save5.sol itself, so the clean-up must not depend on finding a file to load.
    ASSERT_TRUE(save.bind("save5", ""));
    for (const char* name : stale)
        EXPECT_FALSE(fs::exists(folder() / name)) << name;
    for (const char* name : kept)
        EXPECT_TRUE(fs::exists(folder() / name)) << name;
}

} // namespace
