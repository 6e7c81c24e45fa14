/*
 * Checks the five timing windows of Judge: at start-up, under each preset from 0 to 10, after an
 * unknown preset number, and through the by-name registry. The windows are static and shared by
 * the whole process, so the fixture resets them after each test and no test depends on the one
 * before it.
 */
#include "source/rules/Judge.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Windows = std::array<double, 5>; // sick, good, bad, shit, wayoff

Windows current() {
    return {Judge::sickJudge, Judge::goodJudge, Judge::badJudge, Judge::shitJudge, Judge::wayoffJudge};
}

class JudgeTest : public ::testing::Test {
  protected:
    void TearDown() override { Judge::resetJudge(); }
};

} // namespace

TEST_F(JudgeTest, StartUpWindowsArePresetNine) {
    EXPECT_EQ(current(), (Windows{45, 90, 135, 166, 203}));
}

TEST_F(JudgeTest, EveryPresetSetsAllFiveWindows) {
    const std::array<Windows, 11> presets{{
        {33, 68, 135, 203, 270},
        {29, 60, 120, 180, 239},
        {26, 52, 104, 157, 209},
        {22, 45, 90, 135, 180},
        {18, 38, 76, 113, 151},
        {15, 30, 59, 89, 119},
        {11, 23, 45, 68, 90},
        {7, 15, 30, 45, 59},
        {4, 9, 18, 27, 36},
        {45, 90, 135, 166, 203},
        {22.5, 45, 67.5, 83, 101.5},
    }};
    // Walk down from the widest, so each row must overwrite every window of the one before.
    for (int32_t preset = 0; preset < 11; ++preset) {
        Judge::setJudge(preset);
        EXPECT_EQ(current(), presets[size_t(preset)]) << "preset " << preset;
    }
    Judge::setJudge(0);
    Judge::resetJudge();
    EXPECT_EQ(current(), presets[9]);
}

TEST_F(JudgeTest, UnknownPresetKeepsTheWindows) {
    // Preset 8 differs from the start-up values in all five windows, so a silent fall back to the
    // default would show here.
    Judge::setJudge(8);
    for (int32_t preset : {11, -1, 1000}) {
        // An unknown number has to be reported on stdout, in a line that ends with the number
        // itself.
        testing::internal::CaptureStdout();
        Judge::setJudge(preset);
        EXPECT_NE(testing::internal::GetCapturedStdout().find(": " + std::to_string(preset) + "\n"),
                  std::string::npos);
        EXPECT_EQ(current(), (Windows{4, 9, 18, 27, 36})) << preset;
    }
}

TEST_F(JudgeTest, WindowsWritableByName) {
    rt::Value cls = rt::Registry::classValue(*rt::Registry::findClass("Judge"));
    cls.asObject()->callMethod("setJudge", {10});
    EXPECT_EQ(cls.get("badJudge").asFloat(), 67.5);
    // 12.25 has an exact binary form, so the static can be compared without a tolerance.
    cls.asObject()->setField("sickJudge", 12.25);
    EXPECT_EQ(Judge::sickJudge, 12.25);
}
