/*
 * Tests the scoring helpers: rounding, the error function, the curve that weighs a hit by its
 * timing, and note counts over the current chart. The coefficients and the chart are static state,
 * so tests that change them put them back or clear them. The last test reaches the same functions
 * by name through CoolUtil.
 */
#include "source/rules/HelperFunctions.h"
#include "runtime/Record.h"
#include "source/play/PlayState.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(HelperFunctions, TruncateFloatRoundsHalvesUp) {
    struct Row {
        double x;
        int32_t precision;
        double expected;
    };
    // The value is scaled by a power of ten, rounded and scaled back: 97.456 becomes 9745.6, then
    // 9746, then 97.46. A negative precision rounds to the left of the point, so 1234.5 with -2
    // goes through 12.345 to 1200. Halves go up, which takes -1.5 to -1.
    for (Row r :
         {Row{97.456, 2, 97.46}, Row{2.5, 0, 3}, Row{-1.5, 0, -1}, Row{1234.5, -2, 1200}, Row{100, 2, 100},
          // Beyond the 32-bit range a value must keep its sign and size.
          Row{3e9, 0, 3e9}, Row{-3e9, 0, -3e9}, Row{25000000.126, 2, 25000000.13}, Row{1e300, 2, 1e300}})
        EXPECT_DOUBLE_EQ(HelperFunctions::truncateFloat(r.x, r.precision), r.expected)
            << r.x << ", " << r.precision;
    EXPECT_TRUE(std::isnan(HelperFunctions::truncateFloat(NAN, 2)));
}

TEST(HelperFunctions, ErfApproximation) {
    EXPECT_NEAR(HelperFunctions::erf(0), 1e-9, 1e-9);
    // The approximation leaves a tiny remainder at 0, and this pins it down so that nobody rounds
    // it away.
    EXPECT_NE(HelperFunctions::erf(0), 0);
    EXPECT_NEAR(HelperFunctions::erf(1), 0.8427007, 1e-7);
    EXPECT_EQ(HelperFunctions::erf(-1), -HelperFunctions::erf(1));
}

TEST(HelperFunctions, Wife3Curve) {
    struct Row {
        double ms, expected, tolerance;
    };
    // Up to 5 ms a hit earns the full 1, the weight reaches about zero at 65, and from there it
    // falls in a straight line to -5.5 at 180, where it stays. Halfway, at 122.5, that gives
    // -2.75. The scale of 1.004 does not stretch these limits.
    for (Row r : {Row{0, 1, 0}, Row{5, 1, 0}, Row{5.5, 0.99979, 1e-5}, Row{30, 0.97078, 1e-5},
                  Row{60, 0.24458, 1e-5}, Row{65, 1e-9, 1e-9}, Row{65.5, -0.023913, 1e-6},
                  Row{122.5, -2.75, 1e-12}, Row{180, -5.5, 1e-12}, Row{500, -5.5, 0}}) {
        EXPECT_NEAR(HelperFunctions::wife3(r.ms, 1.004), r.expected, r.tolerance) << r.ms;
        // An early hit weighs what a late hit of the same distance does.
        EXPECT_EQ(HelperFunctions::wife3(-r.ms, 1.004), HelperFunctions::wife3(r.ms, 1.004)) << -r.ms;
    }
}

TEST(HelperFunctions, CoefficientsAreLiveStatics) {
    rt::Value cls = rt::Registry::classValue(*rt::Registry::findClass("HelperFunctions"));
    EXPECT_EQ(cls.get("p").asFloat(), 0.3275911);
    double before = HelperFunctions::erf(0.5);
    cls.asObject()->setField("a1", 0.0);
    EXPECT_NE(HelperFunctions::erf(0.5), before);
    // Later tests use the same static, so the exact coefficient goes back.
    HelperFunctions::a1 = 0.254829592;
    EXPECT_EQ(HelperFunctions::erf(0.5), before);
}

TEST(HelperFunctions, NoteCountsOverTheCurrentChart) {
    // The second number of each entry decides the counts: 0 makes a note, while 1, 4 and 12 fall
    // to getHolds. The second section has no sectionNotes at all and must add nothing.
    auto entries =
        rt::Array::of({rt::Value(rt::Array::of({0.0, 0, 0})), rt::Value(rt::Array::of({1.0, 1, 0})),
                       rt::Value(rt::Array::of({2.0, 4, 100})), rt::Value(rt::Array::of({3.0, 12, 0})),
                       rt::Value(rt::Array::of({4.0}))});
    auto sections = rt::Array::of({rt::Value(rt::Record::of({{"sectionNotes", rt::Value(entries)}})),
                                   rt::Value(rt::Record::of({{"lengthInSteps", 16}}))});
    PlayState::SONG = rt::Value(rt::Record::of({{"notes", rt::Value(sections)}}));
    EXPECT_EQ(HelperFunctions::getNotes(), 2) << "data 0 and an entry too short to carry any";
    testing::internal::CaptureStdout();
    EXPECT_EQ(HelperFunctions::getHolds(), 3);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("[3,12,0]"), std::string::npos) << log;
    EXPECT_NE(log.find("lengthInSteps"), std::string::npos) << log;
    // This is 350 for each of the 2 that getNotes returned.
    EXPECT_EQ(HelperFunctions::getMapMaxScore(), 700);

    // A null chart counts as empty instead of raising an error.
    PlayState::SONG = rt::Value();
    EXPECT_EQ(HelperFunctions::getNotes(), 0);
    EXPECT_EQ(HelperFunctions::getHolds(), 0);
}

TEST(HelperFunctions, CoolUtilForwardsByName) {
    rt::Value coolUtil = rt::Registry::classValue(*rt::Registry::findClass("CoolUtil"));
    auto call = [&](const char* name, std::initializer_list<rt::Value> args) {
        return coolUtil.asObject()->callMethod(name, rt::Args(args));
    };
    EXPECT_EQ(call("truncateFloat", {97.456, 2}).asFloat(), 97.46);
    EXPECT_EQ(call("erf", {1.0}).asFloat(), HelperFunctions::erf(1));
    // Called without a scale, the forwarder gives the result for a scale of 1.
    EXPECT_EQ(call("wife3", {-30.0}).asFloat(), HelperFunctions::wife3(30, 1));
    PlayState::SONG = rt::Value();
    EXPECT_EQ(call("getNotes", {}).asInt(), 0);
    EXPECT_EQ(call("getHolds", {}).asInt(), 0);
    EXPECT_EQ(call("getMapMaxScore", {}).asInt(), 0);
}
