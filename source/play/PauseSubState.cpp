/*
 * Builds the whole menu in the constructor, then lets update fade the music in and turn key
 * presses into a moved selection or a chosen entry. The rows on screen and the texts in menuItems
 * are parallel lists joined by curSelected, so their order and length must agree. Choosing works
 * on the entry's text: it closes the menu, restarts the state below or leaves for another screen.
 */
#include "source/play/PauseSubState.h"

#include "source/widgets/MenuRows.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/fx/FlxRandom.h"
#include "engine/scene/FlxCameraFrontEnd.h"
#include "engine/scene/FlxSprite.h"
#include "runtime/Log.h"
#include "source/core/OptionalContent.h"
#include "source/core/StateByName.h"
#include "source/core/TitleSoundExt.h"
#include "source/input/Controls.h"
#include "source/play/PlayState.h"
#include "source/rules/MenuSwitch.h"
#include "source/widgets/Alphabet.h"

namespace {

constexpr const char* screenName = "pause menu";

// A screen reached by class name through the loading state; a missing one keeps the menu open.
void leaveFor(const std::string& className) {
    MenuSwitch::to(screenName, className);
}

} // namespace

PauseSubState::PauseSubState(double, double)
    : menuItems(rt::Array::of({rt::Value("Resume"), rt::Value("Restart Song"), rt::Value("Change Options"),
                               rt::Value("Change Modifiers"), rt::Value("Exit to menu")})) {
    startMusic();
    auto bg = rt::make<FlxSprite>();
    // Opaque black as ARGB; the cast is there because 0xFF000000 does not fit a signed 32-bit
    // literal. The alpha set next lets the song show through.
    bg->makeGraphic(FlxG::width, FlxG::height, int32_t(0xFF000000));
    bg->set_alpha(0.6);
    // A scroll factor of 0 pins the cover to the screen wherever the camera has scrolled.
    bg->scrollFactor->set(0, 0);
    add(bg.get());
    // Added after the cover so that the rows are drawn over it.
    add(grpMenuShit.get());
    for (int32_t i = 0; i < menuItems->length(); ++i) {
        // Rows start 70 pixels apart, at y 30, 100, 170, 240 and 310, and targetY holds the row's
        // index.
        auto line = rt::make<Alphabet>(0, 30 + 70 * i, menuItems->at(i).toString(), true, false);
        line->isMenuItem = true;
        line->targetY = i;
        grpMenuShit->add(line.get());
    }
    // A move by 0 keeps the first row selected but highlights it, so it must come after the rows
    // exist.
    changeSelection(0);
    // The empty check comes first because back() on an empty list is undefined.
    if (FlxG::cameras && !FlxG::cameras->list.empty()) set_cameras({FlxG::cameras->list.back()});
}

void PauseSubState::startMusic() {
    pauseMusic = rt::make<FlxSound>();
    // Without the file the menu is silent: the sound stays empty.
    if (auto sound = OptionalContent::sound(std::string(musicPath) + TitleSoundExt::soundExt))
        pauseMusic->loadEmbedded(rt::Value(sound), true, true, rt::Value());
    // Starts silent; update raises the volume from here.
    pauseMusic->set_volume(0);
    // The music starts at a random point in its first half: a length of 95001 ms gives a start
    // between 0 and 47500. Without a random generator it starts at 0.
    int32_t half = int32_t(pauseMusic->get_length() / 2);
    pauseMusic->play(false, FlxG::random ? FlxG::random->intRange(0, half, rt::Value()) : 0);
    if (FlxG::sound) FlxG::sound->list->add(pauseMusic.get());
}

void PauseSubState::changeSelection(int32_t change) {
    // The row count comes from the drawn group, while update reads the text from menuItems at the
    // same index.
    curSelected = MenuRows::move(curSelected, change, grpMenuShit->get_length());
    MenuRows::highlight(*grpMenuShit, curSelected);
}

void PauseSubState::update(double elapsed) {
    // Elapsed is in seconds, so the volume climbs by 0.01 a second and needs about 50 seconds to
    // reach 0.5, where it stops rising.
    if (pauseMusic && pauseMusic->get_volume() < 0.5)
        pauseMusic->set_volume(pauseMusic->get_volume() + 0.01 * elapsed);
    MusicBeatSubstate::update(elapsed);
    Controls* controls = get_controls();
    if (!controls) return;
    if (controls->UP_MENU()) changeSelection(-1);
    if (controls->DOWN_MENU()) changeSelection(1);
    // Runs after the moves, so a frame with both a move and an accept chooses the newly selected
    // row.
    if (controls->ACCEPT()) choose(menuItems->at(curSelected).toString());
}

// An entry is matched by its exact text, so renaming one in the constructor needs the same change
// here; a text without a branch does nothing.
void PauseSubState::choose(const std::string& entry) {
    if (entry == "Resume") {
        close();
    } else if (entry == "Restart Song") {
        // Straight to a new instance of the state below, keeping the key schemes as they are.
        const rt::ClassInfo* info = FlxG::state ? FlxG::state->classInfo() : nullptr;
        // Goes by the running state's own class name, with PlayState as the fallback when there is
        // none. If no state can be made, nothing switches and the menu stays open.
        if (auto again = StateByName::make(info ? info->name : "PlayState")) FlxG::switchState(again);
    } else if (entry == "Change Options") {
        leaveFor("SaveDataState");
    } else if (entry == "Change Modifiers") {
        leaveFor("ModifierState");
    } else if (entry == "Exit to menu") {
        leaveFor(PlayState::isStoryMode ? "StoryMenuState" : "FreeplayState");
    }
}

void PauseSubState::destroy() {
    if (pauseMusic) pauseMusic->destroy();
    MusicBeatSubstate::destroy();
}

RT_REFLECT(PauseSubState, "PauseSubState", "PauseSubState") {
    using T = PauseSubState;
    b.parent<MusicBeatSubstate>()
        .ctor<double, double>({0.0, 0.0})
        .field("grpMenuShit", &T::grpMenuShit)
        .field("menuItems", &T::menuItems)
        .field("curSelected", &T::curSelected)
        .field("pauseMusic", &T::pauseMusic)
        .method("update", &T::update)
        .method("changeSelection", &T::changeSelection, {0})
        .method("destroy", &T::destroy);
}
