/*
 * Tests reading and writing the options file through OptionsHandler, both directly and by class
 * name. A write replaces the file and marks the kept record as stale, so the next read builds a
 * new one; without that mark, reads keep serving the record in memory. Both the record and the
 * mark are static, so the fixture resets them around each test and gives each its own scratch
 * folder.
 */
#include "source/core/OptionsHandler.h"
#include "runtime/Array.h"
#include "runtime/Record.h"
#include "tests/core/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

rt::Value optionsClass() {
    return rt::Registry::classValue(*rt::Registry::findClass("OptionsHandler"));
}

class OptionsFile : public testing::Test {
  protected:
    // Makes the first read of the test go to this test's folder and not to a record kept from
    // before.
    void SetUp() override { OptionsHandler::needToRefresh = true; }
    void TearDown() override {
        OptionsHandler::lastOptions = nullptr;
        OptionsHandler::needToRefresh = true;
    }
    // Created before SetUp and destroyed after TearDown, so the folder exists for the whole test.
    ScratchFolder folder;
};

TEST_F(OptionsFile, WrittenRecordIsReadBackAsANewObject) {
    folder.put("game/assets/data/options.jsonc", "{judge: 4, // only the jsonc file\n style: true}");
    EXPECT_EQ(OptionsHandler::get_options()->get("judge").asInt(), 4);
    auto record = rt::Record::of({{"judge", 7}, {"downscroll", true}, {"offset", 12}});
    // The setter hands back the very object it was given, as an assignment expression would.
    EXPECT_EQ(OptionsHandler::set_options(record).asObject(), record.get());
    EXPECT_TRUE(OptionsHandler::needToRefresh);
    auto read = OptionsHandler::get_options();
    // Being a separate object, the record just read is not affected by later changes to the one
    // that was passed in.
    EXPECT_NE(read.get(), record.get());
    EXPECT_EQ(read->get("judge").asInt(), 7);
    EXPECT_TRUE(read->get("downscroll").truthy());
    EXPECT_FALSE(read->has("style")) << "the whole file is replaced";
    // The write goes to the .json file even though the first values came from the .jsonc one.
    EXPECT_NE(folder.read("game/assets/data/options.json").find("\"judge\""), std::string::npos);
    // Assigning by name is the same write.
    optionsClass().asObject()->setField("options", rt::Value(rt::Record::of({{"judge", 2}})));
    EXPECT_EQ(optionsClass().get("options").get("judge").asInt(), 2);
}

TEST_F(OptionsFile, OnlyARecordIsAccepted) {
    const std::string original = "{\"judge\": 5}";
    folder.put("game/assets/data/options.json", original);
    // An array, a number, a string and null: one of each kind that is not a record.
    const rt::Value rejected[] = {rt::Value(rt::Array::of({1, 2})), rt::Value(3), rt::Value("judge"),
                                  rt::Value()};
    for (const rt::Value& value : rejected) {
        EXPECT_THROW(OptionsHandler::set_options(value), rt::Error) << value.toString();
        EXPECT_THROW(optionsClass().asObject()->setField("options", value), rt::Error) << value.toString();
        // The refusal has to come before the file is opened for writing, or the old options would
        // already be lost.
        EXPECT_EQ(folder.read("game/assets/data/options.json"), original) << value.toString();
    }
    EXPECT_EQ(OptionsHandler::get_options()->get("judge").asInt(), 5);
}

TEST_F(OptionsFile, FailedWriteIsLoggedAndTheValuesServeThisRun) {
    // No assets/data folder to write into.
    testing::internal::CaptureStdout();
    auto record = rt::Record::of({{"judge", 3}});
    EXPECT_NO_THROW(OptionsHandler::set_options(record));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Couldn't save to assets/data/options.json. Is it in use?"), std::string::npos) << log;
    // Nothing reached the disk, so the 3 can only come from the record kept in memory.
    EXPECT_EQ(OptionsHandler::get_options()->get("judge").asInt(), 3);
    EXPECT_FALSE(std::filesystem::exists(folder.at("game/assets/data/options.json")));
}

TEST_F(OptionsFile, AMissingFileIsLoggedAndReadsAsDefaults) {
    testing::internal::CaptureStdout();
    // The result is an empty record, not null, so callers can look up keys without a check.
    EXPECT_EQ(OptionsHandler::get_options()->keys().size(), 0u);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("assets/data/options.json: no options file; every option takes its default"),
              std::string::npos)
        << log;
}

TEST_F(OptionsFile, ReadingRemovesTemporariesAKilledWriteLeft) {
    struct Entry {
        const char* name;
        bool stays;
    } entries[] = {
        {"options.json.Ab3xY9", false},                              // a killed write's temporary
        {"options.json.000000", false}, {"options.json.bak", true},  // not six letters or digits
        {"options.json.Ab3-Y9", true},  {"other.json.Ab3xY9", true}, // another file's
    };
    folder.put("game/assets/data/options.json", R"({"judge": 6})");
    // The content is deliberately incomplete JSON, which would not parse if one of these were
    // taken for the options file.
    for (const auto& e : entries)
        folder.put(std::string("game/assets/data/") + e.name, "{");
    // The read is what triggers the clean-up, so it must come before the checks below.
    EXPECT_EQ(OptionsHandler::get_options()->get("judge").asInt(), 6);
    for (const auto& e : entries)
        EXPECT_EQ(std::filesystem::exists(folder.at(std::string("game/assets/data/") + e.name)), e.stays)
            << e.name;
}

TEST_F(OptionsFile, DanceModeForcesItsPresetOnEveryRead) {
    // The file sets one key the preset overrides, fpsCap, and one it leaves alone, downscroll.
    folder.put("game/assets/data/options.json", R"({"danceMode": true, "fpsCap": 144, "downscroll": true})");
    auto options = OptionsHandler::get_options();
    EXPECT_EQ(options->get("fpsCap").asInt(), 60);
    EXPECT_TRUE(options->get("downscroll").truthy());
    // The file lacks this key; the preset adds it.
    EXPECT_TRUE(options->get("skipModifierMenu").truthy());
    EXPECT_FALSE(options->get("allowEditOptions").truthy());
    EXPECT_EQ(options->get("preferredSave").asInt(), 0);
    // These edits change the record in memory only. The file still says downscroll is true, so the
    // false read back below shows that no new read took place, while fpsCap is forced to 60 again
    // even on the kept record.
    options->set("fpsCap", 240);
    options->set("downscroll", false);
    EXPECT_EQ(OptionsHandler::get_options()->get("fpsCap").asInt(), 60) << "a preset key is set back";
    EXPECT_FALSE(OptionsHandler::get_options()->get("downscroll").truthy()) << "other keys keep the change";
    EXPECT_TRUE(OptionsHandler::get_options()->get("missing").isNull());
}

} // namespace
