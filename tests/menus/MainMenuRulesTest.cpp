/*
 * Checks the main menu's rules as plain functions from inputs to results, with no menu on screen.
 * Most tests walk a table of cases, and the failure message carries the input so a broken row can
 * be found. Options and categories go through the runtime's JSON parser first, so the rules see
 * values of the kinds parsed data gives them.
 */
#include "source/menus/MainMenuRules.h"
#include "runtime/Json.h"

#include <gtest/gtest.h>

namespace {

TEST(MainMenuRules, EntriesFollowTheirOptions) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* options;
        Names entries;
    } cases[] = {
        {R"({"allowStoryMode": true, "allowFreeplay": true, "allowDonate": true, "useSaveDataMenu": true})",
         {"story mode", "freeplay", "donate", "options"}},
        {R"({"allowFreeplay": true, "allowEditOptions": true})", {"freeplay", "options"}},
        {R"({"allowStoryMode": 1, "allowDonate": "yes"})", {}}, // only true counts
        {"{}", {}},
    };
    // The parsed value is dereferenced as a record, so each options text has to be a JSON object;
    // the empty menu is written {} and not as an empty string.
    for (auto& c : cases)
        EXPECT_EQ(MainMenuRules::entries(*rt::parseJson(c.options).asRecord()), c.entries) << c.options;
}

// A game info of 2.1 is set between the version and the file text with " - " before it, while an
// empty text drops that separator too.
TEST(MainMenuRules, VersionLineFromThreeSources) {
    struct Case {
        rt::Value gameInfo;
        const char* file;
        const char* line;
    } cases[] = {
        {rt::Value("2.1"), "b7", "v4.0.0 - 2.1-b7"},
        {rt::Value(""), "b7", "v4.0.0-b7"},
        {rt::Value(), "b7", "v4.0.0 - null-b7"}, // absent counts as not empty
        {rt::Value(3), "b7\n", "v4.0.0 - 3-b7\n"},
    };
    for (auto& c : cases)
        EXPECT_EQ(MainMenuRules::versionLine("4.0.0", c.gameInfo, c.file), c.line);
}

TEST(MainMenuRules, SlotLabelsNameTheTenSlots) {
    EXPECT_EQ(MainMenuRules::slotLabel("save0"), "bf");
    EXPECT_EQ(MainMenuRules::slotLabel("save3"), "spooky");
    // The last of the ten; one further, save10 comes back unchanged, as does an empty name.
    EXPECT_EQ(MainMenuRules::slotLabel("save9"), "senpai");
    EXPECT_EQ(MainMenuRules::slotLabel("save10"), "save10");
    EXPECT_EQ(MainMenuRules::slotLabel(""), "");
}

TEST(MainMenuRules, DonationAddressGetsAScheme) {
    struct Case {
        const char* file;
        const char* address;
    } cases[] = {
        {"example.org/give", "http://example.org/give"},
        {"https://example.org/", "https://example.org/"},
        {"http://example.org/", "http://example.org/"},
        {"HTTPS://example.org/", "http://HTTPS://example.org/"}, // the scheme test minds letter case
        {"https://example.org/\n", "https://example.org/"},
        {"  https://example.org/ \r\n\r\n", "https://example.org/"},
        {"", ""}, // no link file: nothing to open
        {"\n  \n", ""},
    };
    for (auto& c : cases)
        EXPECT_EQ(MainMenuRules::donationAddress(c.file), c.address) << c.file;
}

// The value must be a list holding exactly one category: an empty list, two categories, a lone
// object and null each answer false.
TEST(MainMenuRules, FreePlayOpensDirectlyOnlyWithOneCategory) {
    EXPECT_TRUE(MainMenuRules::freeplayDirect(rt::parseJson(R"([{"name": "All", "songs": ["tutorial"]}])")));
    EXPECT_FALSE(MainMenuRules::freeplayDirect(rt::parseJson("[]")));
    EXPECT_FALSE(MainMenuRules::freeplayDirect(rt::parseJson(R"([{"name": "A"}, {"name": "B"}])")));
    EXPECT_FALSE(MainMenuRules::freeplayDirect(rt::parseJson(R"({"name": "A"})")));
    EXPECT_FALSE(MainMenuRules::freeplayDirect(rt::Value()));
}

} // namespace
