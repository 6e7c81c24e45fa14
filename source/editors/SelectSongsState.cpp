/*
 * Shows the free-play songs as a scrolling list and collects the ones the user marks. create reads
 * the names into songs and builds one row for each, so curSelected indexes both the names and the
 * rows. update then turns the menu controls into moves, marks or closing. Marks go into the static
 * selectedSongs, which outlives the picker and is how the opener gets the result.
 */
#include "source/editors/SelectSongsState.h"

#include "engine/core/FlxG.h"
#include "engine/scene/FlxSprite.h"
#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedGroup.h"
#include "runtime/Log.h"
#include "runtime/Record.h"
#include "source/core/MenuSkin.h"
#include "source/core/TitleSoundExt.h"
#include "source/input/Controls.h"
#include "source/input/PlayerSettings.h"
#include "source/progress/FreeplayList.h"
#include "source/progress/MenuLook.h"
#include "source/widgets/Alphabet.h"
#include "source/widgets/MenuRows.h"

#include <cstdlib>

// Shared by every instance; this class only appends to it, so whoever needs an empty list must
// reset it.
rt::Ref<rt::Array> SelectSongsState::selectedSongs = rt::make<rt::Array>();

namespace {
constexpr const char* keys = "ENTER pick  UP/DOWN move  ESC done";
constexpr int32_t helpSize = 14;
constexpr double helpInset = 6;
} // namespace

void SelectSongsState::readSongs() {
    rt::Value list;
    try {
        list = FreeplayList::read();
    } catch (const rt::Error& e) {
        // An unreadable list is logged and leaves songs empty. The picker still opens, and
        // update's length test keeps the accept key from marking.
        RT_LOG(std::string("Song picker: ") + e.what() + "; no songs to pick");
        return;
    }
    for (const rt::Value& category : FreeplayList::categories(list)->items())
        for (const rt::Value& entry : FreeplayList::categorySongs(category)->items()) {
            const rt::Record* record = entry.asRecord();
            // An entry may be a record with a name or the bare name itself.
            songs->push(rt::Value(record ? record->get("name").toString() : entry.toString()));
        }
}

void SelectSongsState::create() {
    readSongs();
    auto bg = rt::make<FlxSprite>(0, 0, rt::Value(background));
    add(bg.get());
    grpSongs = rt::make<FlxTypedGroup>();
    add(grpSongs.get());
    MenuRows::fill(*grpSongs, *songs);
    addKeyHelp();
    changeSelection();
    MusicBeatSubstate::create();
}

// Top right on a dark strip, where the rows, which lean left as they rise, never reach.
void SelectSongsState::addKeyHelp() {
    double left = FlxG::width * 0.62;
    // With a width of 1000, left is 620 and the text gets 1000 - 620 - 12 = 368.
    keyHelp = MenuLook::outlinedText(left + helpInset, helpInset, FlxG::width - left - 2 * helpInset, keys,
                                     helpSize, "right");
    auto strip = rt::make<FlxSprite>(left, 0);
    // The strip takes its height from the text, so the text is made first; it is added last so
    // that it draws over the strip.
    strip->makeGraphic(int32_t(FlxG::width - left), int32_t(keyHelp->height + 2 * helpInset),
                       int32_t(0xFF000000));
    strip->set_alpha(0.6);
    strip->scrollFactor->set(0, 0);
    add(strip.get());
    add(keyHelp.get());
}

void SelectSongsState::changeSelection(int32_t change) {
    curSelected =
        MenuRows::scroll(*grpSongs, curSelected, change, std::string(scrollSound) + TitleSoundExt::soundExt);
}

void SelectSongsState::mark() {
    rt::Value song = songs->at(curSelected);
    // Songs are compared by their text, so a name already marked, even from another category, is
    // not added again.
    for (const rt::Value& chosen : selectedSongs->items())
        if (chosen.toString() == song.toString()) return;
    auto* item = grpSongs->memberAt<Alphabet>(size_t(curSelected));
    if (!item) return;
    // The number is the length before the push plus one, so the first mark reads 1.
    auto number = rt::make<FlxText>(item->x + item->get_width(), 0, 0,
                                    rt::Value(selectedSongs->length() + 1).toString(), 32);
    number->setFormat(markFont, 32, int32_t(0xFFFFFFFF), rt::Value("right"), rt::Value(), 0, true);
    item->add(number.get());
    // Pushed only once the row has its number, so a missing row leaves the list unchanged.
    selectedSongs->push(song);
}

void SelectSongsState::update(double elapsed) {
    MusicBeatSubstate::update(elapsed);
    MenuSkin::fadeMusicUp(musicTarget, elapsed);
    // Without a first player there are no controls to read, but the base update and the music fade
    // above have already run.
    if (!PlayerSettings::player1) return;
    Controls& controls = *PlayerSettings::player1->controls;
    if (controls.UP_MENU()) changeSelection(-1);
    if (controls.DOWN_MENU()) changeSelection(1);
    if (controls.BACK()) {
        close();
        // Leaves at once so that an accept press in the same frame cannot mark a song after
        // closing.
        return;
    }
    if (controls.ACCEPT() && songs->length() > 0) mark();
}

RT_REFLECT(SelectSongsState, "SelectSongsState", "SelectSongsState") {
    using T = SelectSongsState;
    b.parent<MusicBeatSubstate>()
        .ctor<>()
        .staticField("selectedSongs", &T::selectedSongs)
        .field("songs", &T::songs)
        .field("curSelected", &T::curSelected)
        .field("grpSongs", &T::grpSongs)
        .field("keyHelp", &T::keyHelp)
        .method("create", &T::create)
        .method("update", &T::update)
        .method("changeSelection", &T::changeSelection, {0});
}
