/*
 * Checks how chart JSON becomes a plan of notes to play. plan turns the section notes into heads
 * in chart order, nextPiece and piece then make the hold pieces and lift tail of a head one at a
 * time, and spawnOrder sorts plan indices by time. The tests build small charts from text, and
 * those concerned with holds expand the heads through withPieces, so their indices count pieces as
 * well as heads.
 */
#include "source/play/NoteSchedule.h"

#include "source/core/CoolUtil.h"

#include <gtest/gtest.h>

namespace {

using Part = NoteSchedule::Part;

// A step of 100 ms makes hold lengths easy to read: 250 is two and a half steps.
NoteSchedule::Settings settings(double step = 100) {
    NoteSchedule::Settings s;
    s.stepCrochet = step;
    return s;
}

// The extra text is pasted in front of the notes key, so it has to end with its own comma.
rt::Value chart(const std::string& sections, const std::string& extra = "") {
    return CoolUtil::parseJson("{" + extra + "\"notes\": [" + sections + "]}");
}

// Each head followed by its hold's pieces, as they are made one by one in play.
std::vector<NoteSchedule::Entry> withPieces(const std::vector<NoteSchedule::Entry>& heads,
                                            const NoteSchedule::Settings& s) {
    // Collects each head and then its pieces, so a piece's place in the result depends on the
    // holds before it.
    std::vector<NoteSchedule::Entry> out;
    for (const auto& head : heads) {
        out.push_back(head);
        // nextPiece takes the lowest index to consider and gives the next one that exists, or
        // nothing at the end. Passing *k + 1 moves past the piece just made; passing *k again
        // could loop forever.
        for (auto k = NoteSchedule::nextPiece(head, 0); k; k = NoteSchedule::nextPiece(head, *k + 1))
            out.push_back(NoteSchedule::piece(head, *k, s));
        // After each head the output must hold the heads so far plus the sum of their pieceCount
        // values. The head's index comes from its address, so the loop has to bind by reference: a
        // copy would not lie inside the vector.
        EXPECT_EQ(
            int64_t(out.size()), int64_t(&head - heads.data()) + 1 +
                                     [&] {
                                         int64_t pieces = 0;
                                         for (const auto* h = heads.data(); h <= &head; ++h)
                                             pieces += NoteSchedule::pieceCount(*h);
                                         return pieces;
                                     }())
            << "pieceCount counts what is made";
    }
    return out;
}

// Writes a plan as text, one letter for the part and the time cut to whole milliseconds, so a row
// can state the expected sequence as "H0 p100 L400 ".
std::string parts(const std::vector<NoteSchedule::Entry>& plan) {
    std::string out;
    for (const auto& e : plan) {
        out += e.part == Part::Head ? "H" : e.part == Part::Piece ? "p" : "L";
        out += std::to_string(int(e.strumTime)) + " ";
    }
    return out;
}

} // namespace

TEST(NoteSchedule, SidesColumnsAndHeads) {
    // Data whose remainder by 8 is 4 or more belongs to the other side: 13 leaves 5 and is not the
    // player's, 17 leaves 1 and is. The last section has mustHitSection false, which swaps the
    // sides, so data 1 is not the player's there.
    auto plan = NoteSchedule::plan(
        chart(R"({"mustHitSection": true, "sectionNotes": [[0, 0], [10, 5], [20, 9], [30, 13], [40, 17]]},
                 {"mustHitSection": false, "sectionNotes": [[50, 1]]})"),
        settings());
    ASSERT_EQ(plan.size(), 6u);
    const bool player[] = {true, false, true, false, true, false};
    const int32_t data[] = {0, 5, 9, 13, 17, 1};
    for (size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].mustPress, player[i]) << i;
        EXPECT_EQ(plan[i].noteData, data[i]) << i;
        EXPECT_EQ(plan[i].part, Part::Head);
    }
}

TEST(NoteSchedule, SustainPiecesAndLiftTails) {
    // Lengths are in steps. The tail times fit the length rounded down plus two steps: 2.5 gives 4
    // steps, or 400, and both -0.5 and -1 give 100. At -1.5 that sum is 0 and there is no tail,
    // and a zero hold has none either.
    struct Row {
        double steps;
        bool lifts;
        const char* parts;
    } rows[] = {
        {2, false, "H0 p100 p200 "},
        {2, true, "H0 p100 p200 L400 "},
        {2.5, false, "H0 p100 p200 p300 "},
        {2.5, true, "H0 p100 p200 p300 L400 "},
        // Half a millisecond over two steps begins no third piece.
        {2.005, false, "H0 p100 p200 "},
        {2.005, true, "H0 p100 p200 L400 "},
        {-0.5, true, "H0 L100 "},
        {-1, true, "H0 L100 "},
        {-1.5, true, "H0 "},
        {-3, false, "H0 "},
        {0, true, "H0 "},
    };
    for (const Row& r : rows) {
        auto s = settings();
        s.emuOsuLifts = r.lifts;
        auto plan =
            withPieces(NoteSchedule::plan(chart(R"({"mustHitSection": true, "sectionNotes": [[0, 6, )" +
                                                std::to_string(r.steps * 100) + "]]}"),
                                          s),
                       s);
        EXPECT_EQ(parts(plan), r.parts) << r.steps << (r.lifts ? " with lifts" : "");
        // Starts at 1 because the head keeps its raw data of 6, while pieces get 6 % 4 = 2.
        for (size_t i = 1; i < plan.size(); ++i) {
            EXPECT_EQ(plan[i].noteData, 2) << "pieces carry the column only";
            EXPECT_FALSE(plan[i].mustPress) << "data 6 is the other side";
            EXPECT_EQ(plan[i].liftFlag, plan[i].part == Part::LiftTail);
        }
    }
}

TEST(NoteSchedule, OverridesOffsetAndAlternativeAnimation) {
    auto s = settings();
    s.offset = 25;
    s.demoMode = true;
    // The long entry sets its overrides by position, from index 5 for healMultiplier to index 11
    // for pixelFrame. The number 1 at index 10 reads as true, and the null at index 3 leaves the
    // alternative animation to the section.
    auto plan = withPieces(
        NoteSchedule::plan(
            chart(R"({"altAnim": true, "sectionNotes": [[0, 0, 150, null, 0, 2, 3, true, 0.5, false, 1, 7]]},
                 {"sectionNotes": [[100, 1, 0, 2], [200, 2, 0, true], [300, 3]]})"),
            s),
        s);
    ASSERT_EQ(plan.size(), 6u);
    const auto& head = plan[0];
    EXPECT_EQ(head.strumTime, 25);
    EXPECT_EQ(head.overrides.healMultiplier, 2);
    EXPECT_EQ(head.overrides.damageMultiplier, 3);
    EXPECT_TRUE(head.overrides.consistentHealth);
    EXPECT_EQ(head.overrides.timingMultiplier, 0.5);
    EXPECT_FALSE(head.overrides.shouldBeSung);
    EXPECT_TRUE(head.overrides.ignoreHealthMods);
    EXPECT_EQ(head.pixelFrame, "7");
    EXPECT_TRUE(head.altNote);
    EXPECT_EQ(head.altNum, 1); // the section's altAnim
    EXPECT_TRUE(head.funnyMode);
    // 1.5 steps of hold: two pieces, with the overrides and the offset too.
    EXPECT_EQ(plan[1].strumTime, 125);
    EXPECT_EQ(plan[1].overrides.timingMultiplier, 0.5);
    EXPECT_EQ(plan[2].strumTime, 225);
    EXPECT_TRUE(plan[3].altNote);
    // A number at index 3 is used as it is, while true, as in the next note, counts as 1.
    EXPECT_EQ(plan[3].altNum, 2);
    EXPECT_TRUE(plan[4].altNote);
    EXPECT_EQ(plan[4].altNum, 1);
    EXPECT_FALSE(plan[5].altNote);
    EXPECT_EQ(plan[5].altNum, 0);
    EXPECT_TRUE(plan[5].overrides.shouldBeSung);
    EXPECT_FALSE(plan[5].pixelFrame.has_value());
}

TEST(NoteSchedule, MinesBecomeNukesOnlyInTheNotes) {
    // With 4 columns the mine 9 moves up by 16 to 25, and the plain note 1 is left alone.
    rt::Value song = chart(R"({"mustHitSection": true, "sectionNotes": [[0, 9], [10, 1]]})",
                           R"("convertMineToNuke": true, )");
    auto plan = NoteSchedule::plan(song, settings());
    EXPECT_EQ(plan[0].noteData, 25);
    EXPECT_EQ(plan[1].noteData, 1);
    // The chart keeps its mine, so saving it from the editor after a test play loses nothing.
    EXPECT_EQ(
        song.get("notes").asArray()->at(0).get("sectionNotes").asArray()->at(0).asArray()->at(1).asInt(), 9);
}

TEST(NoteSchedule, BrokenNumbersReadAsAbsentAndHoldsAreCapped) {
    // The empty second section adds no notes but still counts towards the cap, at 16 steps a
    // section.
    rt::Value song =
        CoolUtil::parseJson(R"({"notes": [{"sectionNotes": [[0, 0, 1000000000], [100, 1]]}, {}]})");
    auto plan = withPieces(NoteSchedule::plan(song, settings()), settings());
    // Two sections: 32 steps at most, a piece a step.
    EXPECT_EQ(plan.size(), 1u + 32u + 1u);
    // Index 0 is the head, so index 32 is the last piece, 32 steps of 100 ms after it.
    EXPECT_EQ(plan[32].strumTime, 3200);

    // NaN and infinities cannot come from JSON text; build the entry by hand.
    rt::Value broken = chart(R"({"sectionNotes": [[0, 0, 0]]})");
    // This points into the array held by broken, so the writes below are what plan reads, and
    // broken has to outlive the pointer.
    rt::Array* entry = broken.get("notes").asArray()->at(0).get("sectionNotes").asArray()->at(0).asArray();
    entry->items()[0] = rt::Value(std::numeric_limits<double>::quiet_NaN());
    entry->items()[2] = rt::Value(std::numeric_limits<double>::infinity());
    plan = NoteSchedule::plan(broken, settings());
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].strumTime, 0);
    EXPECT_EQ(plan[0].sustainLength, 0);

    // A song with no notes key gives an empty plan, not an error.
    EXPECT_TRUE(NoteSchedule::plan(CoolUtil::parseJson(R"({"song": "x"})"), settings()).empty());
}

TEST(NoteSchedule, SpawnOrderIsByTimeAndStable) {
    auto plan = NoteSchedule::plan(
        chart(R"({"sectionNotes": [[300, 0], [100, 1, 150], [100, 2], [200, 3]]})"), settings());
    // The heads only: the pieces at 200 and 300 are made in play.
    std::vector<double> times;
    // The result holds indices into plan, which itself stays in chart order with the note at 300
    // first.
    std::vector<int32_t> order = NoteSchedule::spawnOrder(plan);
    for (int32_t i : order)
        times.push_back(plan[size_t(i)].strumTime);
    EXPECT_EQ(times, (std::vector<double>{100, 100, 200, 300}));
    // The times alone cannot show a swap of the two notes at 100; the indices can, with 1 staying
    // ahead of 2 as in the chart.
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3, 0}));
}
