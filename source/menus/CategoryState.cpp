/*
 * Shows the categories of the free-play list as rows and passes the chosen one's songs to the next
 * screen. create reads the list into two parallel lists, names and songs; update moves the
 * selection over them, and accept hands the songs over through static fields before it switches.
 * The static choosingFor decides between free play and sorting, and has to be set before create
 * runs.
 */
#include "source/menus/CategoryState.h"

#include "engine/core/FlxG.h"
#include "runtime/Log.h"
#include "source/core/DiscordClient.h"
#include "source/core/DynamicSprite.h"
#include "source/core/MenuSkin.h"
#include "source/input/Controls.h"
#include "source/menus/FreeplayState.h"
#include "source/play/ByName.h"
#include "source/progress/FreeplayList.h"
#include "source/rules/MenuSwitch.h"
#include "source/widgets/Alphabet.h"
#include "source/widgets/MenuRows.h"

std::string CategoryState::choosingFor = "freeplay";
int32_t CategoryState::chosenPosition = -1;

namespace {
constexpr const char* screenName = "category menu";

} // namespace

void CategoryState::create() {
    DiscordClient::changePresence(presence, rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value());
    auto list = FreeplayList::categories(FreeplayList::read());
    // The shortcut is for free play only; sorting shows the menu even for a single category. The
    // rest of create still runs after the switch is asked for, but with no categories it builds no
    // rows, and moving or accepting does nothing.
    if (list->length() == 1 && choosingFor == "freeplay") {
        // One category needs no menu: free play opens on it at once (it converts bare names itself).
        rt::Value songs = list->at(0).get("songs");
        RT_LOG(songs.toString());
        FreeplayState::currentSongList = FreeplayList::toSongRecords(songs);
        chosenPosition = 0;
        MenuSwitch::to(screenName, "FreeplayState");
    } else {
        for (const auto& category : list->items()) {
            // Name and songs are pushed together, so one index serves both lists.
            categories.push_back(FreeplayList::categoryName(category));
            categorySongs->push(category.get("songs"));
        }
    }

    auto bg = rt::make<DynamicSprite>();
    bg->loadGraphic(rt::Value(background));
    add(bg.get());
    grpSongs = rt::make<FlxTypedGroup>();
    add(grpSongs.get());
    for (size_t i = 0; i < categories.size(); ++i) {
        // Rows start 70 apart: the third, i = 2, is created at y = 170.
        auto row = rt::make<Alphabet>(0, 30 + 70 * double(i), categories[i], true, false);
        row->isMenuItem = true;
        row->targetY = double(i);
        grpSongs->add(row.get());
    }
    // A step of 0 highlights the first row, and plays the scroll sound as the screen opens.
    changeSelection(0);
    MusicBeatState::create();
}

void CategoryState::changeSelection(int32_t step) {
    // An empty list has nothing to move over.
    if (categories.empty()) return;
    MenuSkin::play(MenuSkin::plainPath(MenuSkin::scroll), 0.4);
    int32_t count = int32_t(categories.size());
    curSelected = MenuRows::move(curSelected, step, count);
    MenuRows::highlight(*grpSongs, curSelected);
}

void CategoryState::update(double elapsed) {
    MusicBeatState::update(elapsed);
    MenuSkin::fadeMusicUp(musicTarget, FlxG::elapsed);
    Controls* controls = get_controls();
    // Without controls the music still fades up, but no input is read.
    if (!controls) return;
    // The three actions are read before one of them is acted on. Accept comes last, so a move in
    // the same frame counts: it opens the row just moved to. Up and down together make two steps
    // that go opposite ways.
    bool up = controls->UP_MENU(), down = controls->DOWN_MENU(), accepted = controls->ACCEPT();
    if (up) changeSelection(-1);
    if (down) changeSelection(1);
    if (controls->BACK()) MenuSwitch::to(screenName, "MainMenuState");
    if (accepted) accept();
}

void CategoryState::accept() {
    if (categories.empty()) return;
    rt::Value songs = categorySongs->at(curSelected);
    rt::Array* list = songs.asArray();
    // A category whose songs are missing, not an array or empty cannot be opened; the menu stays,
    // and chosenPosition keeps its old value.
    if (!list || list->length() == 0) return;
    chosenPosition = curSelected;
    if (choosingFor == "freeplay") {
        FreeplayState::currentSongList = FreeplayList::toSongRecords(songs);
        MenuSwitch::to(screenName, "FreeplayState");
        return;
    }
    // SortState is reached by name, so its input goes into its static fields, which must be filled
    // before the switch.
    ByName::setStatic("SortState", "stuffToSort", rt::Value(FreeplayList::toSongRecords(songs)));
    ByName::setStatic("SortState", "category", rt::Value(categories[size_t(curSelected)]));
    MenuSwitch::to(screenName, "SortState");
}

RT_REFLECT(CategoryState, "CategoryState", "CategoryState") {
    b.parent<MusicBeatState>()
        .ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .staticField("choosingFor", &CategoryState::choosingFor)
        .staticField("chosenPosition", &CategoryState::chosenPosition)
        .field("categories", &CategoryState::categories)
        .field("categorySongs", &CategoryState::categorySongs)
        .field("curSelected", &CategoryState::curSelected)
        .field("grpSongs", &CategoryState::grpSongs)
        .method("create", &CategoryState::create)
        .method("update", &CategoryState::update)
        .method("changeSelection", &CategoryState::changeSelection, {0});
}
