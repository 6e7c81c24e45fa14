/*
 * Tests that binding the preferred save slot first writes out the slot bound before it, then loads
 * the new slot's scores and creates the players. SaveFolder redirects the save location and must
 * be built first.
 */
#include "source/progress/SaveSlot.h"
#include "SaveFolder.h"
#include "runtime/Record.h"
#include "runtime/StringMap.h"
#include "source/input/PlayerSettings.h"
#include "source/progress/Highscore.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveSlot, BindingFlushesTheSlotBoundBefore) {
    SaveFolder folder;
    {
        // A second save object puts slot 0 on disk beforehand, so the score can only arrive by
        // loading.
        auto writer = rt::make<FlxSave>();
        ASSERT_TRUE(writer->bind("save0", "Pendrix"));
        auto scores = rt::make<rt::StringMap>();
        scores->set("tutorial", 120);
        writer->data->set("songScores", scores);
        ASSERT_TRUE(writer->close());
    }
    ASSERT_TRUE(folder.save->bind("save3", "Pendrix"));
    folder.save->data->set("autosave", "chart text not flushed yet");

    // No preference is stored yet, so slot 0 is chosen and then recorded as the preference.
    EXPECT_EQ(SaveSlot::bindPreferredSlot(), 0);
    EXPECT_EQ(folder.onDisk("save3")->get("autosave").asString(), "chart text not flushed yet");
    EXPECT_EQ(folder.save->get_name(), "save0");
    EXPECT_TRUE(folder.save->get_isBound());
    EXPECT_EQ(folder.onDisk("preferredSave")->get("preferredSave").asInt(), 0);
    EXPECT_EQ(Highscore::songScores->get("tutorial").asInt(), 120) << "the slot's records are loaded";
    EXPECT_TRUE(PlayerSettings::player1 && PlayerSettings::player2);

    // Scripts run the same binding by name.
    rt::Value cls = rt::Registry::classValue(*rt::Registry::findClass("SaveSlot"));
    EXPECT_EQ(cls.asObject()->callMethod("bindPreferredSlot", {}).asInt(), 0);
    // The players are static and would outlive this test.
    PlayerSettings::reset();
}

TEST(SaveSlot, NoSaveObjectYetIsAnError) {
    FlxG::save = nullptr;
    EXPECT_THROW(SaveSlot::bindPreferredSlot(), rt::Error);
}

} // namespace
