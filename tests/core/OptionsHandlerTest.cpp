/*
 * Checks that OptionsHandler keeps the options it has read until needToRefresh is set, and how it
 * treats a missing or malformed file. The flag and the kept options outlive a single test, so each
 * test sets the flag before its first read.
 */
#include "source/core/OptionsHandler.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionsHandler, ReadOnceSharedUntilRefreshRequested) {
    ScratchFolder folder;
    folder.put("game/assets/data/options.jsonc", "{fpsCap: 120, // comment\n downscroll: true}");
    OptionsHandler::needToRefresh = true;
    auto first = OptionsHandler::get_options();
    EXPECT_EQ(first->get("fpsCap").asInt(), 120);
    folder.put("game/assets/data/options.json", "{\"fpsCap\": 30}"); // .json wins once re-read
    auto again = OptionsHandler::get_options();
    // The same object comes back although the folder now holds a .json file with another value.
    EXPECT_EQ(again.get(), first.get());
    OptionsHandler::needToRefresh = true;
    EXPECT_EQ(OptionsHandler::get_options()->get("fpsCap").asInt(), 30);
    // Reading clears the flag, so one request causes one re-read.
    EXPECT_FALSE(OptionsHandler::needToRefresh);
    // Scripts read it by name.
    rt::Value cls = rt::Registry::classValue(*rt::Registry::findClass("OptionsHandler"));
    EXPECT_EQ(cls.get("options").get("fpsCap").asInt(), 30);
}

TEST(OptionsHandler, MissingFileReadsAsNoOptions) {
    ScratchFolder folder;
    OptionsHandler::needToRefresh = true;
    // A missing file gives an empty object, while a file whose top level is an array raises an
    // error.
    EXPECT_EQ(OptionsHandler::get_options()->size(), 0u);
    folder.put("game/assets/data/options.json", "[1]");
    OptionsHandler::needToRefresh = true;
    EXPECT_THROW(OptionsHandler::get_options(), rt::Error);
}

TEST(OptionsHandler, SyntaxErrorNamesTheOptionsFile) {
    ScratchFolder folder;
    folder.put("game/assets/data/options.json", "{\"fpsCap\": 60,\n \"x\": [1, 2\n");
    OptionsHandler::needToRefresh = true;
    try {
        OptionsHandler::get_options();
        FAIL() << "a broken options file must not read";
    } catch (const rt::Error& e) {
        // The second line has 11 characters, so column 12 is just past the last number, where the
        // closing bracket was expected.
        EXPECT_STREQ(e.what(),
                     "assets/data/options.json on line 2: Unexpected end of file. Expected ']' (column 12)");
    }
}

} // namespace
