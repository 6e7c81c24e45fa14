/*
 * Feeds parsed save records to NoteKeys::ensure and checks both of its results: the codes it
 * returns and the keys object it leaves in the record. Bad entries are replaced one direction at a
 * time, while a complete object stays as it was.
 */
#include "source/input/NoteKeys.h"
#include "runtime/Json.h"
#include "runtime/Record.h"

#include <gtest/gtest.h>

namespace {

using Codes = std::array<std::vector<int32_t>, 4>;

TEST(NoteKeys, EachDirectionIsRepairedOnItsOwn) {
    struct Case {
        const char* saved; // the save object's data record
        // The slots run left, down, up, right, so "up":[66,67] is expected in the third one.
        Codes codes;
        const char* stored; // data.keys afterwards
    };
    // An empty array is a valid choice of no keys, whereas null, a text or a list holding "K"
    // brings back the default, such as 75 for right. A fraction is cut only in the returned codes:
    // [1.5] reads as 1 but stays 1.5 in the record.
    const Case cases[] = {
        {"{}", {{{68}, {70}, {74}, {75}}}, R"({"left":[68],"down":[70],"up":[74],"right":[75]})"},
        {R"({"keys":null})",
         {{{68}, {70}, {74}, {75}}},
         R"({"left":[68],"down":[70],"up":[74],"right":[75]})"},
        {R"({"keys":5})", {{{68}, {70}, {74}, {75}}}, R"({"left":[68],"down":[70],"up":[74],"right":[75]})"},
        // A damaged left must not cost the other three.
        {R"({"keys":{"left":"D","down":[65],"up":[66,67],"right":[]}})",
         {{{68}, {65}, {66, 67}, {}}},
         R"({"left":[68],"down":[65],"up":[66,67],"right":[]})"},
        {R"({"keys":{"left":[37,65],"down":null,"up":[1.5],"right":["K"]}})",
         {{{37, 65}, {70}, {1}, {75}}},
         R"({"left":[37,65],"down":[70],"up":[1.5],"right":[75]})"},
        {R"({"keys":{"left":[38]},"other":1})",
         {{{38}, {70}, {74}, {75}}},
         R"({"left":[38],"down":[70],"up":[74],"right":[75]})"},
    };
    for (auto& c : cases) {
        auto data = rt::parseJson(c.saved);
        NoteKeys keys = NoteKeys::ensure(*data.asRecord());
        EXPECT_EQ(keys.codes, c.codes) << c.saved;
        EXPECT_EQ(rt::stringifyJson(data.get("keys"), false), c.stored) << c.saved;
    }
}

TEST(NoteKeys, ValidRecordIsLeftAlone) {
    auto data = rt::parseJson(R"({"keys":{"up":[74],"left":[68],"down":[70],"right":[75],"extra":true}})");
    rt::Value before = data.get("keys");
    NoteKeys::ensure(*data.asRecord());
    // The record must still hold the same keys object. The text check after it covers the content:
    // "up" stays first and the unknown "extra" survives.
    EXPECT_EQ(data.get("keys").asObject(), before.asObject());
    EXPECT_EQ(rt::stringifyJson(before, false),
              R"({"up":[74],"left":[68],"down":[70],"right":[75],"extra":true})");
}

} // namespace
