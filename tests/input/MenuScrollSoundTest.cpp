/*
 * Runs MenuScrollSound::resolve against a table of choice files, each row in its own scratch
 * folder. A row passes when the returned path matches and a log line naming
 * custom_menu_sounds.json appears exactly when the fallback came back.
 */
#include "source/input/MenuScrollSound.h"
#include "tests/core/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuScrollSound, ChosenFolderOrTheDefaultSoundWithALogLine) {
    const std::string folder = "assets/sounds/custom_menu_sounds/";
    struct Case {
        const char* what;
        const char* choice; // null: no choice file
        // False leaves out the "soft" sound file. No row writes the fallback file itself, so its
        // path is expected back without the test having put a sound there.
        bool soundThere;
        std::string sound;
    };
    const Case cases[] = {
        {"chosen", R"({"customMenuScroll": "soft"})", true, folder + "soft/scrollMenu.ogg"},
        {"no choice file", nullptr, true, MenuScrollSound::fallback},
        {"no field", R"({"customMenuConfirm": "soft"})", true, MenuScrollSound::fallback},
        {"not a text", R"({"customMenuScroll": 3})", true, MenuScrollSound::fallback},
        {"folder without the sound", R"({"customMenuScroll": "soft"})", false, MenuScrollSound::fallback},
        {"not JSON", "{\"customMenuScroll\": ", true, MenuScrollSound::fallback},
    };
    for (auto& c : cases) {
        ScratchFolder scratch;
        if (c.choice) scratch.put(std::string("game/") + MenuScrollSound::choiceFile, c.choice);
        if (c.soundThere) scratch.put("game/" + folder + "soft/scrollMenu.ogg", "OggS");
        // Capturing must begin before resolve and end after it, because the log line goes to
        // standard output during the call.
        testing::internal::CaptureStdout();
        EXPECT_EQ(MenuScrollSound::resolve(), c.sound) << c.what;
        std::string log = testing::internal::GetCapturedStdout();
        // Comparing two booleans checks both directions: a fallback without the log line fails,
        // and so does a chosen sound with one.
        EXPECT_EQ(log.find("custom_menu_sounds.json") != std::string::npos,
                  c.sound == MenuScrollSound::fallback)
            << c.what << ": " << log;
    }
}

} // namespace
