/*
 * Checks the dialogue box from the text it parses to the finishThing call that lets play go on.
 * Each test gives a text to show, which puts a box on a running state, and then steps frames with
 * stepUntil and watches the box's public fields. The time limits given to stepUntil are part of
 * the checks, since lines, fades and endings all run on timers. Much of the rest is about broken
 * or missing content, where the box must still open, say what is wrong and close.
 */
#include "source/play/DialogueBox.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxState.h"
#include "source/play/PlayState.h"
#include "source/play/SetupRules.h"
#include "tests/engine/part1/HeadlessGame.h"
#include "tests/play/PackCopy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Boxes over a copy of the pack's dialogue content with tests/fixtures/play-dialogue laid over it,
// on a windowless game stepped at 60 frames a second.
class DialogueBoxTest : public ::testing::Test {
  protected:
    // The order matters. The repository path is read first, because the scratch folder makes its
    // own game folder the current one. The skins are made before any box looks for them, and the
    // song and the state exist before the game that runs them.
    void SetUp() override {
        const fs::path repo = fs::current_path();
        folder_.emplace();
        copyPack(*folder_, repo,
                 {"assets/images/custom_dialogs", "assets/images/custom_chars", "assets/fonts"},
                 "tests/fixtures/play-dialogue");
        // The same art under a second name, so a test can tell this skin from classic by its
        // settings alone.
        fs::path boxes = folder_->at("game/assets/images/custom_dialogs/dialogBoxes");
        fs::copy_file(boxes / "classic.png", boxes / "comments.png");
        fs::copy_file(boxes / "classic.xml", boxes / "comments.xml");
        // A skin with only the looping animation and no settings file.
        fs::copy_file(boxes / "classic.png", boxes / "plain.png");
        std::ifstream classic(boxes / "classic.xml");
        std::ofstream plain(boxes / "plain.xml");
        // Drops each line of the sheet whose frame name starts with open and copies the others,
        // which leaves a skin with nothing to play while opening.
        for (std::string line; std::getline(classic, line);)
            if (line.find("name=\"open") == std::string::npos) plain << line << "\n";
        PlayState::SONG = rt::Value(rt::Record::of(
            {{"song", rt::Value("sunrise")}, {"player1", rt::Value("bf")}, {"player2", rt::Value("dad")}}));
        state = rt::make<FlxState>();
        game = std::make_unique<HeadlessGame>(state.get());
    }
    // Undone in reverse: the game was given a plain pointer to the state, so it goes before the
    // state does, and the folder goes last, when nothing can read from it. The song is static and
    // would otherwise reach the next test.
    void TearDown() override {
        game.reset();
        state = nullptr;
        PlayState::SONG = rt::Value();
        folder_.reset();
    }

    // The path is relative to the copied game folder, where the fixtures were laid over the pack,
    // and not to the repository. A file that cannot be opened gives an empty text.
    static std::string fixture(const std::string& name) {
        std::ifstream in("dialogue/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A box of that text on screen, counting its finishThing calls.
    rt::Ref<DialogueBox> show(const std::string& text, const std::string& file = "a dialogue") {
        // The callback is set before the box joins the state, so even a box that finishes on its
        // first frame is counted. The returned reference keeps the box readable after it has
        // closed.
        auto box = rt::make<DialogueBox>(false, text, file);
        box->finishThing = rt::Value(rt::makeFunction("finish", [this](const rt::Args&) {
            ++finished;
            return rt::Value();
        }));
        state->add(box.get());
        return box;
    }
    // Steps frames until the condition holds; false when it does not within that many seconds.
    bool stepUntil(const std::function<bool()>& done, double seconds) {
        // The condition is tested before each step, so one that already holds costs no frame. For
        // 0.2 seconds the count runs from 12 down to 0, which allows 13 steps, and the return
        // after the loop looks at the result of the last one.
        for (int frames = int(seconds * 60); frames >= 0; --frames) {
            if (done()) return true;
            game->step();
        }
        return done();
    }

    // Declared first and so destroyed last, after the state and the game that use its files.
    std::optional<ScratchFolder> folder_;
    rt::Ref<FlxState> state;
    std::unique_ptr<HeadlessGame> game;
    // Calls of finishThing from any box made by show; a test that shows boxes in turn has to set
    // it back itself.
    int finished = 0;
};

} // namespace

// Follows one dialogue through two skins: the commented one on the first line, classic on the
// second and third. Each change has to bring the new skin's own position and flip setting, with
// nothing kept from the skin before.
TEST_F(DialogueBoxTest, SkinsSwitchPerLineWithTheirOwnSettings) {
    auto box = show(fixture("switching.txt"));
    // Holding a reference keeps the first box alive after the switch, so its address cannot be
    // reused by the new one and the pointer comparison below means something.
    rt::Ref<FlxSprite> first = box->box;
    // The place among the group's members decides what is drawn over what, so a new box added at
    // the end would cover the text and portrait.
    int32_t slot = box->indexOf(first.get());
    ASSERT_TRUE(stepUntil([&] { return box->dialogueStarted; }, 2));
    EXPECT_NE(box->box.get(), first.get()) << "the first line's skin differs from the settings line's";
    EXPECT_FALSE(box->dialogueOpened) << "the new skin opens again";
    EXPECT_EQ(box->indexOf(box->box.get()), slot) << "in the old box's slot";
    EXPECT_EQ(box->indexOf(first.get()), -1);
    EXPECT_DOUBLE_EQ(box->box->y, 710 - box->box->height + 30) << "addY of the commented settings file";
    EXPECT_TRUE(box->portrait->flipX);
    EXPECT_FALSE(box->box->flipX) << "the skin's settings say it cannot flip";
    EXPECT_TRUE(DialogueBox::_dialogue->get("isPixel").truthy());

    // skipAfter 20 at 0.05 s a letter: the next line comes a second later, typed or not.
    ASSERT_TRUE(stepUntil([&] { return box->curCharacter == "bf"; }, 1.1));
    EXPECT_EQ(box->curBox, "classic");
    // Back at the plain 710 minus the height: the 30 of the other skin must not stick.
    EXPECT_DOUBLE_EQ(box->box->y, 710 - box->box->height);
    ASSERT_TRUE(stepUntil([&] { return box->curCharacter == "dad"; }, 1.1));
    EXPECT_TRUE(box->box->flipX) << "classic can flip, with the portrait";
    ASSERT_TRUE(stepUntil([&] { return box->isEnding; }, 1.1)) << "the last line's timer ends the dialogue";
    // Together with the next line this brackets the closing time: nothing for 1.1 s, then the call
    // within another 0.2 s.
    EXPECT_FALSE(stepUntil([&] { return finished > 0; }, 1.1));
    ASSERT_TRUE(stepUntil([&] { return finished > 0; }, 0.2)) << "1.2 s after the fade began";
    EXPECT_NEAR(box->bgFade->get_alpha(), 0.3, 1e-9);
    EXPECT_FALSE(box->alive);
    // Long after the end the count must still be 1, so the closing timer does not fire a second
    // time.
    game->step(30);
    EXPECT_EQ(finished, 1);
}

// The old layout has no timing fields. Two boxes are built from the same text under one capture,
// so the count below shows that the missing music is reported once for both and not once per box.
TEST_F(DialogueBoxTest, OldLayoutShowsEachLineAtOnceWithoutItsMusic) {
    testing::internal::CaptureStdout();
    auto box = show(fixture("old-layout.txt"));
    show(fixture("old-layout.txt"));
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(box->curMusic, "lunchbox");
    size_t reported = 0;
    // Each search starts one character past the last hit, which counts every report instead of
    // stopping at the first.
    for (size_t at = log.find("; nothing plays"); at != std::string::npos;
         at = log.find("; nothing plays", at + 1))
        ++reported;
    EXPECT_EQ(reported, 1u) << "the missing music is logged once\n" << log;
    ASSERT_TRUE(stepUntil([&] { return box->dialogueStarted; }, 2));
    // The frame after the start is the one that puts the text on screen.
    game->step();
    EXPECT_EQ(box->curCharacter, "bf");
    EXPECT_EQ(box->swagDialogue->get_text(), "Hello there") << "no writing speed: the whole line at once";
    EXPECT_EQ(box->dropText->get_text(), "Hello there");
    // Ended by hand here; 1.3 s leaves room for the closing fade.
    box->endDialog();
    ASSERT_TRUE(stepUntil([&] { return finished > 0; }, 1.3));
}

// Box art, music, hand and portrait are all absent. Without a box there is no opening animation to
// wait for, so the box counts as opened at once and the line starts on the first step.
TEST_F(DialogueBoxTest, MissingContentIsSkipped) {
    testing::internal::CaptureStdout();
    auto box = show(fixture("missing-content.txt"));
    EXPECT_EQ(box->box, nullptr) << "no box art: no box";
    EXPECT_TRUE(box->dialogueOpened) << "nothing to open";
    game->step();
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(box->dialogueStarted);
    EXPECT_EQ(box->curCharacter, "gf");
    EXPECT_FALSE(box->portrait->visible) << "gf has no portrait";
    for (const char* missing : {"nomusic", "nobox", "nohand", "gf has no portrait"})
        EXPECT_NE(log.find(missing), std::string::npos) << missing << "\n" << log;
    ASSERT_TRUE(stepUntil([&] { return finished > 0; }, 2.5)) << "the line's timer ends it as usual";
}

// With no line to show, the dialogue goes straight to its ending, but through the same closing
// fade as any other, so finishThing must not have run yet when isEnding turns true.
TEST_F(DialogueBoxTest, ASettingsLineAloneClosesNormally) {
    auto box = show(fixture("settings-only.txt"));
    ASSERT_TRUE(stepUntil([&] { return box->isEnding; }, 2));
    EXPECT_EQ(finished, 0) << "the closing fade comes first";
    ASSERT_TRUE(stepUntil([&] { return finished > 0; }, 1.3));
}

// A time that cannot be read takes a working default rather than 0 or NaN, because the closing
// timers depend on it. The writing speed is the exception: its fallback is 0, which shows the
// whole line at once.
TEST_F(DialogueBoxTest, UnreadableTimesTakeTheOldLayoutsValues) {
    auto box = show(fixture("no-times.txt"));
    EXPECT_DOUBLE_EQ(box->fadeOutTime, 0.2);
    EXPECT_DOUBLE_EQ(box->bgFIT, 0.08);
    EXPECT_DOUBLE_EQ(box->fadeInTime, 0.83);
    EXPECT_DOUBLE_EQ(box->charScale, 1);
    ASSERT_TRUE(stepUntil([&] { return box->dialogueStarted; }, 2));
    EXPECT_DOUBLE_EQ(box->curSpeed, 0) << "an unreadable writing speed";
    ASSERT_TRUE(stepUntil([&] { return finished > 0; }, 2)) << "the closing timers fire";
}

// Breaks one number at a time in an otherwise good dialogue and expects its fallback, one log line
// naming file and key, and a box that still closes. Six whole numbers with two broken values each
// and four times with four each make 28 rounds.
TEST_F(DialogueBoxTest, NumbersOutOfRangeTakeTheirFallbacksAndTheBoxStillCloses) {
    // The pack's settings and line, each number in a token of its own.
    const std::vector<std::pair<std::string, std::string>> settings = {
        {"[", "178"},      {"[", "40"}, {"[", "30"},      {"[", "80"},   {"|", "breeze"},
        {"*", "70"},       {"=", "1"},  {"#", "classic"}, {"<", "0.08"}, {">", "5"},
        {"(", "0.2"},      {")", "5"},  {"{", "0.08"},    {"}", "4"},    {"`", "hand_textbox"},
        {"~", "clickText"}};
    const std::vector<std::pair<std::string, std::string>> line = {
        {":", "dad"},       {"!", "normal"},    {"[", "VCR OSD Mono"},
        {"]", "32"},        {"*", "70"},        {"=", "0"},
        {"+", "0"},         {"-", "0"},         {"<", "0"},
        {">", "0"},         {";", "0.04"},      {"|", "true"},
        {"#", "classic"},   {"^", "pixelText"}, {"!", "#FF1B1530"},
        {"?", "#FFD89494"}, {".", "#FFFFFFFF"}, {"~", "0"}};
    // Joins the tokens into one line, with the value at index at replaced. The list is taken by
    // value, so the good one stays good for the next round. With at 8 and NaN the settings get
    // <NaN< in place of <0.08<; an index past the end changes nothing.
    auto written = [](std::vector<std::pair<std::string, std::string>> tokens, size_t at,
                      const std::string& v) {
        std::string out;
        if (at < tokens.size()) tokens[at].second = v;
        for (const auto& [delimiter, value] : tokens)
            out += delimiter + value + delimiter;
        return out;
    };
    // One number under test: the name the log uses for it, which of the two lines holds it, its
    // index there, how to read it from the box and the value expected once it is broken. An index
    // is needed because delimiters such as [ and ! come up more than once in a line.
    struct Number {
        const char* key;
        bool inSettings;
        size_t token;
        std::function<double(const DialogueBox&)> read;
        double fallback;
    } numbers[] = {
        {"fadeInTime", true, 8, [](const DialogueBox& b) { return b.fadeInTime; }, 0.83},
        {"fadeInLoop", true, 9, [](const DialogueBox& b) { return double(b.fadeInLoop); }, 5},
        {"fadeOutTime", true, 10, [](const DialogueBox& b) { return b.fadeOutTime; }, 0.2},
        {"fadeOutLoop", true, 11, [](const DialogueBox& b) { return double(b.fadeOutLoop); }, 5},
        {"bgFIT", true, 12, [](const DialogueBox& b) { return b.bgFIT; }, 0.08},
        {"bfFIL", true, 13, [](const DialogueBox& b) { return double(b.bgFIL); }, 4},
        {"shakeDuration", false, 6, [](const DialogueBox& b) { return double(b.curShakeTime); }, 0},
        {"flashDelay", false, 9, [](const DialogueBox& b) { return double(b.curFlashDelay); }, 0},
        {"writingSpeed", false, 10, [](const DialogueBox& b) { return b.curSpeed; }, 0},
        {"skipAfter", false, 17, [](const DialogueBox& b) { return double(b.timeCut); }, 0},
    };
    // A whole number reads its leading digits ("1e308" is 1, "NaN" none), so it is broken by size
    // and sign; a time also by not being a number.
    for (const Number& n : numbers)
        for (const char* broken : {"NaN", "-1", "1e308", "1000000000"}) {
            // Wrapping one side in std::string compares the letters; two plain C strings would be
            // compared by address.
            const bool whole = n.key == std::string("fadeInLoop") || n.key == std::string("fadeOutLoop") ||
                               n.key == std::string("bfFIL") || n.key == std::string("shakeDuration") ||
                               n.key == std::string("flashDelay") || n.key == std::string("skipAfter");
            if (whole && (broken == std::string("NaN") || broken == std::string("1e308"))) continue;
            SCOPED_TRACE(std::string(n.key) + " " + broken);
            // All rounds share one fixture, so the last round's call would otherwise satisfy the
            // wait at the end of this one.
            finished = 0;
            // The line that does not hold the number is given its own size as the index, which
            // leaves it unbroken.
            const std::string text = written(settings, n.inSettings ? n.token : settings.size(), broken) +
                                     "\n" + written(line, n.inSettings ? line.size() : n.token, broken) +
                                     "Hello";
            testing::internal::CaptureStdout();
            auto box = show(text, "assets/data/broken/dialog.txt");
            ASSERT_TRUE(stepUntil([&] { return box->dialogueStarted; }, 2));
            // One more frame after the start, so problems found while the line is being shown are
            // in the log before the capture ends.
            game->step();
            const std::string log = testing::internal::GetCapturedStdout();
            EXPECT_DOUBLE_EQ(n.read(*box), n.fallback);
            // The space at the end closes the name, so a longer key with the same beginning does
            // not match.
            const std::string named = "assets/data/broken/dialog.txt: " + std::string(n.key) + " ";
            EXPECT_NE(log.find(named), std::string::npos) << log;
            // The first and the last match are at the same place exactly when there is one.
            EXPECT_EQ(log.find(named), log.rfind(named)) << "one line\n" << log;
            box->endDialog();
            EXPECT_TRUE(stepUntil([&] { return finished > 0; }, 2)) << "the closing timers fire";
            // Taken off the state so that the next round steps its own box alone.
            state->remove(box.get());
        }
}

// The message used in place of a missing dialogue file makes a box with no members. It still has
// to call finishThing, or play would wait for a dialogue nobody can see.
TEST_F(DialogueBoxTest, TheMissingFileMessageGivesAnEmptyBoxThatLetsThePlayGoOn) {
    auto box = rt::make<DialogueBox>(false, SetupRules::missingDialogue);
    EXPECT_TRUE(box->get_empty());
    EXPECT_EQ(box->group->members.size(), 0u);
    box->finishThing = rt::Value(rt::makeFunction("finish", [this](const rt::Args&) {
        ++finished;
        return rt::Value();
    }));
    // The game runs while the box is not yet part of the state, so it gets no update and must not
    // finish early.
    game->step(3);
    EXPECT_EQ(finished, 0) << "not before it is shown";
    state->add(box.get());
    // The first update in the state is enough: with nothing to show there is no fade to wait for.
    game->step();
    EXPECT_EQ(finished, 1);
    game->step(3);
    EXPECT_EQ(finished, 1);
}

// The plain skin comes from SetUp, with its opening frames taken out and no settings file. The box
// goes directly to its looping animation, and the line starts on the first step as usual.
TEST_F(DialogueBoxTest, ASkinWithoutOpeningAndAFaceThePortraitLacksStillShowTheLine) {
    testing::internal::CaptureStdout();
    auto box = show(fixture("plain-skin.txt"));
    EXPECT_TRUE(box->dialogueOpened) << "nothing to open";
    EXPECT_EQ(box->box->animation->get_name(), "normal");
    game->step();
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("box skin plain has no"), std::string::npos) << log;
    EXPECT_TRUE(box->dialogueStarted);
    EXPECT_TRUE(box->portrait->visible);
    // The face asked for does not exist, so a width above 0 shows that the portrait has a frame to
    // draw and is not just marked visible.
    EXPECT_GT(box->portrait->width, 0) << "the portrait keeps its first frame";
    EXPECT_TRUE(DialogueBox::_dialogue->get("canFlip").truthy()) << "the built-in settings stay";
}
