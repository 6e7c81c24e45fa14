/*
 * Checks the edits on a section's note list, where a note is an array that starts with its time
 * and its data number. The data number carries column and kind: eight numbers to a kind, four to a
 * side. Results are compared as JSON text, which also shows whether a number stayed an int or a
 * float.
 */
#include "source/editors/SectionEdits.h"

#include "runtime/Json.h"

#include <gtest/gtest.h>

namespace {

rt::Ref<rt::Array> notes(const char* json) {
    return rt::Ref<rt::Array>(rt::parseJson(json).asArray());
}

std::string text(const rt::Ref<rt::Array>& list) {
    return rt::stringifyJson(rt::Value(list), false);
}

} // namespace

TEST(SectionEdits, AClickMatchesItsOwnCellOnly) {
    auto list =
        notes("[[500, 1, 0], [500, 5, 0], [500, 9, 0], [500.5, 1, 0], [600, 1, 0], [500], [500, -7]]");
    // Columns are compared by the remainder by 8, so 1 and 9 match while 5 is on the other side.
    // The remainder of -7 stays -7 in C++ and does not count as column 1, and a note without a
    // data number is passed over.
    EXPECT_EQ(SectionEdits::matching(*list, 500, 1), (std::vector<size_t>{0, 2}))
        << "the same cell whatever the kind; not the other side's column, not another time";
    EXPECT_EQ(SectionEdits::matching(*list, 500, 5), (std::vector<size_t>{1}));
    EXPECT_EQ(SectionEdits::matching(*list, 500, -7), (std::vector<size_t>{6}));
    // A null or a numeric string as the time is not converted to a number, so neither matches.
    EXPECT_TRUE(SectionEdits::matching(*notes("[[null, 1], [\"500\", 1]]"), 500, 1).empty());
}

// A swap moves the column by four within its group of eight: 9 is column 1 of its group and
// becomes 13, and 799 is column 7 and becomes 795. Negative numbers move away from zero, -3 to -7.
// A note without a numeric data value is left as it is.
TEST(SectionEdits, SwapMovesTheSideAndKeepsEverythingElse) {
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {
        {"[[1234.56, 9, 0, false, false], [1000, 0, 300]]", "[[1234.56,13,0,false,false],[1000,4,300]]"},
        {"[[0, 0], [0, 6], [0, 799, 10, 2, true, \"x\"]]", "[[0,4],[0,2],[0,795,10,2,true,\"x\"]]"},
        {"[[10, 3.0]]", "[[10,7.0]]"},
        {"[[10, -3]]", "[[10,-7]]"},
        {"[[10], [\"a\", \"b\"]]", "[[10],[\"a\",\"b\"]]"},
    };
    for (const Case& c : cases) {
        auto list = notes(c.before);
        SectionEdits::swap(*list);
        EXPECT_EQ(text(list), c.after) << c.before;
        SectionEdits::swap(*list);
        EXPECT_EQ(text(list), text(notes(c.before))) << "swapping twice gives the section back";
    }
}

TEST(SectionEdits, PlacingAndCopying) {
    EXPECT_EQ(text(SectionEdits::placed(5300, 9, false)), "[5300.0,9,0,false,false]");
    EXPECT_EQ(SectionEdits::twinData(9), 5) << "the twin is a plain note on the other side";
    EXPECT_EQ(SectionEdits::twinData(6), 2);
    // The copy keeps the first three values and drops the rest; a third value that is absent
    // becomes 0, as in the next check. The time always comes out as a float.
    EXPECT_EQ(text(SectionEdits::shiftedCopy(rt::parseJson("[100, 17, 50, true, true, 3]"), 1600)),
              "[1700.0,17,50]");
    EXPECT_EQ(text(SectionEdits::shiftedCopy(rt::parseJson("[100, 2]"), -1600)), "[-1500.0,2,0]");
}

// The destination is the larger of current and distance, and the source lies distance before it.
// For 0 by 1 that is 1, copied from 0. 1 by 7 is refused because destination 7 is past the five
// sections, and 4 by -1 because its source would be 5.
TEST(SectionEdits, CopiesThatCannotBeMadeAreRefused) {
    struct Case {
        int32_t current, distance, sections;
        bool refused;
        int32_t destination;
    } cases[] = {
        {3, 1, 5, false, 3}, {0, 1, 5, false, 1}, {2, -1, 5, false, 2}, {3, 0, 5, true, 3},
        {1, 7, 5, true, 7},  {4, -1, 5, true, 4}, {3, -2, 5, true, 3},  {2, 5, 5, true, 5},
    };
    for (const Case& c : cases) {
        int32_t destination = -1;
        auto refusal = SectionEdits::copyRefusal(c.current, c.distance, c.sections, destination);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.current << " by " << c.distance;
        // A distance of 0 is refused outright, so the destination is not checked for it.
        if (c.distance != 0) {
            EXPECT_EQ(destination, c.destination);
        }
    }
}
