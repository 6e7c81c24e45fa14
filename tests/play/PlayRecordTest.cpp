/*
 * Pins down how scripts see PlayState by name: the order of its fields and statics, their initial
 * values, and what a write of the wrong type leaves behind. Most tests build a bare instance
 * through the registry, so they see the record before any set-up has run. The presence text is a
 * static read from a file on first use, which is why its tests care about the working directory
 * and about the order of get and set.
 */
#include "tests/play/PlayHarness.h"

#include "runtime/Registry.h"

#include <algorithm>
#include <filesystem>

namespace {

using PlayRecord = PlayHarness;

// The lookup result is dereferenced without a check, so the class has to be registered under
// exactly this name before a test calls this.
const rt::ClassInfo& playStateClass() {
    return *rt::Registry::findClass("PlayState");
}

} // namespace

TEST_F(PlayRecord, FieldsAndStaticsInDeclarationOrder) {
    std::vector<std::string> fields = playStateClass().instanceFields();
    // Drops whatever the list holds before PlayState's first field. If "vocals" were missing, own
    // would be empty and the size assert would stop the test before the fixed indexes are used.
    std::vector<std::string> own(std::find(fields.begin(), fields.end(), "vocals"), fields.end());
    ASSERT_GE(own.size(), 134u);
    EXPECT_EQ(std::vector<std::string>(own.begin(), own.begin() + 6),
              (std::vector<std::string>{"vocals", "oldMode", "dad", "gf", "boyfriend", "notes"}));
    EXPECT_EQ(own[133], "mashViolations");
    EXPECT_EQ(own[62], "defaultCamZoom");
    EXPECT_EQ(own[119], "uiSmelly");
    std::vector<std::string> statics = playStateClass().staticFields();
    ASSERT_EQ(statics.size(), 25u);
    EXPECT_EQ(statics.front(), "customPrecence");
    EXPECT_EQ(statics[2], "SONG");
    EXPECT_EQ(statics.back(), "opponentPlayer");
}

TEST_F(PlayRecord, InitialValuesByName) {
    // Created with no arguments and not put through a game, so the values are those of the initial
    // record.
    rt::Ref<rt::Object> fresh = playStateClass().createInstance({});
    struct Case {
        const char* field;
        double value;
    } cases[] = {
        {"drainBy", 0.005}, {"noteSpeed", 0.45}, {"defaultCamZoom", 1.05}, {"health", 1}, {"gfSpeed", 1}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(fresh->getField(c.field).asFloat(), c.value) << c.field;
    // The colour has its top bit set and does not fit a positive int32_t. The cast gives the
    // negative number with the same 32 bits.
    EXPECT_EQ(fresh->getField("shitBreakColor").asInt(), int32_t(0xFF175DB3));
    EXPECT_TRUE(fresh->getField("talking").truthy());
    EXPECT_TRUE(fresh->getField("useSongBar").truthy());
    for (const char* offsets : {"bfoffset", "gfoffset", "dadoffset"})
        EXPECT_EQ(fresh->getField(offsets).toString(), "[0,0]") << offsets;
    EXPECT_EQ(fresh->getField("strumming1").toString(), "[false,false,false,false]");
}

TEST_F(PlayRecord, ObjectFieldsKeepTheirClassWhenAScriptWritesThem) {
    rt::Ref<rt::Object> fresh = playStateClass().createInstance({});
    // A value of the wrong class is not kept and raises no error: the field reads back as null, so
    // the earlier content is lost too.
    fresh->setField("dad", rt::Value("not a character"));
    EXPECT_TRUE(fresh->getField("dad").isNull());
    fresh->setField("bfoffset", rt::Value(3));
    EXPECT_TRUE(fresh->getField("bfoffset").isNull());
    fresh->setField("uiSmelly", rt::Value(7));
    EXPECT_EQ(fresh->getField("uiSmelly").asInt(), 7) << "the pack entry takes any value";
    const rt::StaticMember* follow = playStateClass().findStatic("prevCamFollow");
    follow->set(rt::Value(42));
    EXPECT_TRUE(follow->get().isNull());
}

TEST_F(PlayRecord, PresenceTextIsReadOnFirstUseByNameToo) {
    const rt::StaticMember* presence = playStateClass().findStatic("customPrecence");
    EXPECT_EQ(presence->get().toString(), "Playing") << "the pack's play.txt";
    // A write by name has to reach the same storage that C++ code reads through
    // customPrecence.get().
    presence->set(rt::Value("Jamming"));
    EXPECT_EQ(PlayState::customPrecence.get(), "Jamming");
}

TEST_F(PlayRecord, PresenceTextWithoutItsFileLogsAndPlays) {
    std::filesystem::path root = std::filesystem::current_path();
    // The text is loaded lazily, so the folder must change, and be recorded, before get() is
    // called. Both steps are repeated with the old root before the expectations.
    std::filesystem::current_path(root / "tests/fixtures/play-overlay");
    Main::recordCwd();
    testing::internal::CaptureStdout();
    std::string text = PlayState::customPrecence.get();
    std::string log = testing::internal::GetCapturedStdout();
    std::filesystem::current_path(root);
    Main::recordCwd();
    EXPECT_EQ(text, "Playing");
    EXPECT_NE(log.find("assets/discord/presence/play.txt doesn't exist"), std::string::npos) << log;
}

TEST_F(PlayRecord, ANewPlayStateStartsFromTheInitialRecord) {
    PlayState& first = play(chart("tutorial"));
    // bfoffset is an array held by reference. If instances shared one initial array, the second
    // state would read [50,0] here, while a plain number such as noteSpeed would not show the
    // sharing.
    first.bfoffset->set(0, rt::Value(50.0));
    first.noteSpeed = 0.9;
    TearDown();
    rt::Ref<PlayState> second = rt::make<PlayState>();
    EXPECT_EQ(second->bfoffset->toString(), "[0,0]");
    EXPECT_DOUBLE_EQ(second->noteSpeed, 0.45);
}
