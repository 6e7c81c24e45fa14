/*
 * Tests the option rows from construction to saving: build makes the list, masked drops rows, fill
 * copies stored values into the rows, and saved turns them back into a record. A last test covers
 * the names shown in place of certain numbers. The rows are shared objects, so an edit made
 * through the list after fill is what saved later writes.
 */
#include "source/progress/OptionTable.h"
#include "runtime/Json.h"

#include <gtest/gtest.h>

namespace {

// The returned reference keeps the record alive after the temporary parsed value is gone.
rt::Ref<rt::Record> record(const char* json) {
    return rt::Ref<rt::Record>(rt::parseJson(json).asRecord());
}

// Returns the row inside the list, so writing to it edits the table. A name without a row throws,
// which fails the test with that name in the message.
rt::Record& entry(const rt::Array& list, const std::string& intName) {
    for (const rt::Value& e : list.items())
        if (e.get("intName").toString() == intName) return *e.asRecord();
    throw std::runtime_error(intName + " has no row");
}

TEST(OptionTable, RowsInOrderWithTheirKinds) {
    // The argument is the number of judgement packs, which sets the upper limit of
    // preferJudgement: two packs give the indexes 0 and 1.
    auto list = OptionTable::build(2);
    ASSERT_EQ(list->size(), 35u);
    EXPECT_EQ(list->at(0).get("name").toString(), "Always Show Cutscenes");
    EXPECT_EQ(list->at(34).get("intName").toString(), "sort");
    EXPECT_EQ(entry(*list, "preferJudgement").get("max").asInt(), 1) << "the last pack of two";
    EXPECT_EQ(OptionTable::build(0)->at(12).get("max").asInt(), 0) << "no pack list: only 0";
    EXPECT_FALSE(entry(*list, "judge").has("min"));
    EXPECT_EQ(entry(*list, "offset").get("precision").asFloat(), 0.1);
    EXPECT_TRUE(entry(*list, "titleToggle").get("value").truthy()) << "shown ticked";
    EXPECT_TRUE(entry(*list, "titleToggle").get("ignore").truthy());
    EXPECT_FALSE(entry(*list, "downscroll").has("ignore")) << "toggles carry no ignore key";
}

TEST(OptionTable, MaskHidesOnlyFalseAndZero) {
    auto list = OptionTable::build(2);
    // Of the five keys only allowDonate and judge hide a row, so 35 rows become 33. True and
    // non-zero values keep theirs, and a key that matches no row has no effect.
    auto kept = OptionTable::masked(
        *list,
        rt::parseJson(R"({"allowDonate": false, "judge": 0, "style": true, "offset": 1, "nothing": false})"));
    EXPECT_EQ(kept->size(), 33u);
    for (const rt::Value& e : kept->items()) {
        EXPECT_NE(e.get("intName").toString(), "allowDonate");
        EXPECT_NE(e.get("intName").toString(), "judge");
    }
    EXPECT_EQ(kept->at(6).get("intName").toString(), "useCustomInput") << "the others keep their order";
    EXPECT_EQ(OptionTable::masked(*list, rt::Value())->size(), 35u) << "no mask keeps every row";
}

TEST(OptionTable, FilledFromTheRecordAndSavedOverACopyOfIt) {
    auto list = OptionTable::build(2);
    auto mapped = rt::make<rt::Record>();
    auto options = record(R"({"downscroll": true, "judge": 3, "fpsCap": 60, "titleToggle": false,
                              "danceMode": true, "allowEditOptions": false, "byHand": "kept", "preferredSave": 1})");
    // Besides filling the rows, this collects the ones that take part in saving in mapped, keyed
    // by name. Rows such as credits and titleToggle stay out of it, so saved cannot write them.
    OptionTable::fill(*list, *options, *mapped);
    EXPECT_TRUE(entry(*list, "downscroll").get("value").truthy());
    EXPECT_EQ(entry(*list, "judge").get("amount").asInt(), 3);
    // For a numeric row the value flag is derived: it tells whether the amount differs from the
    // default.
    EXPECT_TRUE(entry(*list, "judge").get("value").truthy()) << "3 differs from the default 9";
    EXPECT_FALSE(entry(*list, "fpsCap").get("value").truthy()) << "60 is the default";
    EXPECT_TRUE(entry(*list, "titleToggle").get("value").truthy()) << "an ignored row is not read";
    EXPECT_TRUE(entry(*list, "skipDebugScreen").get("value").isNull()) << "a missing key reads as null";
    EXPECT_FALSE(mapped->has("credits"));
    EXPECT_FALSE(mapped->has("titleToggle"));

    // The edit goes through the list but is read back through mapped, which works only because
    // both hold the same row object.
    entry(*list, "judge").set("amount", 10);
    // The last argument is the save slot to record; 4 replaces the 1 in the current record.
    auto saved = OptionTable::saved(*options, *mapped, 4);
    EXPECT_EQ(saved->get("judge").asInt(), 10) << "a numeric row writes its amount";
    EXPECT_TRUE(saved->get("downscroll").truthy());
    EXPECT_EQ(saved->get("preferredSave").asInt(), 4);
    // The current record has no such key; saving adds it.
    EXPECT_TRUE(saved->get("useSaveDataMenu").truthy());
    EXPECT_FALSE(saved->get("allowEditOptions").truthy()) << "left as it was";
    EXPECT_FALSE(saved->get("titleToggle").truthy()) << "a key the screen never writes is kept";
    EXPECT_EQ(saved->get("byHand").toString(), "kept");
    EXPECT_FALSE(saved->has("danceMode")) << "dance mode ends with the first save";
    EXPECT_TRUE(options->has("danceMode")) << "the current record is left alone";
}

TEST(OptionTable, NamedNumbers) {
    const std::vector<std::string> packs = {"none", "normal"};
    struct Case {
        const char* intName;
        double amount;
        // Empty means there is no name and the number itself is shown.
        std::optional<std::string> shown;
    } cases[] = {
        {"judge", 9, "Classic"},
        {"judge", 10, "Hard"},
        {"judge", 0, "1"},
        {"judge", 3, "4"},
        {"accuracyMode", -1, "Disable"},
        {"accuracyMode", 0, "Simple"},
        {"accuracyMode", 1, "Complex"},
        {"accuracyMode", 2, "Binary"},
        {"accuracyMode", 3, std::nullopt},
        {"preferJudgement", 1, "normal"},
        {"preferJudgement", 2, std::nullopt},
        {"fpsCap", 60, std::nullopt},
    };
    // Judge amounts without a name of their own are shown counted from one, so 0 reads as 1 and 3
    // as 4. For preferJudgement the amount is an index into packs, and 2 lies past the end of a
    // list of two.
    for (const Case& c : cases)
        EXPECT_EQ(OptionTable::numberName(c.intName, c.amount, packs), c.shown)
            << c.intName << " " << c.amount;
    EXPECT_EQ(OptionTable::numberName("preferJudgement", 0, {}), std::nullopt) << "no list: the number shows";
}

} // namespace
