/*
 * Shows a three-row menu and prepares the static fields of the sorting screen before switching to
 * it. Categories and weeks are read here into SortState::stuffToSort, while songs first go through
 * CategoryState to pick a category. A list that cannot be read keeps the player on this menu.
 * Moving the cursor goes through changeSelection, which also redraws the highlight.
 */
#include "source/menus/SelectSortState.h"

#include "runtime/Error.h"
#include "runtime/Log.h"
#include "source/core/DynamicSprite.h"
#include "source/core/MenuSkin.h"
#include "source/input/Controls.h"
#include "source/menus/CategoryState.h"
#include "source/menus/SortState.h"
#include "source/menus/WeekRewrite.h"
#include "source/progress/FreeplayList.h"
#include "source/progress/WeekList.h"
#include "source/rules/MenuSwitch.h"
#include "source/widgets/Alphabet.h"
#include "source/widgets/MenuRows.h"

namespace {
constexpr const char* screenName = "sorting choice";
constexpr double musicTarget = 0.7;
} // namespace

void SelectSortState::create() {
    // The weeks listed here are those a rewrite cut short by a kill leaves once finished.
    WeekRewrite::recover();
    // These strings are both the row labels and the targets that choose and entriesFor compare
    // against, so a renamed row needs the same change there.
    songs.assign({"songs", "categories", "weeks"});
    scrollSound_ = MenuSkin::plainPath(MenuSkin::scroll);
    auto bg = rt::make<DynamicSprite>(0, 0, rt::Value(background));
    add(bg.get());
    grpSongs = rt::make<FlxTypedGroup>();
    add(grpSongs.get());
    for (size_t i = 0; i < songs.size(); ++i) {
        // Rows start 70 pixels apart, at y 30, 100 and 170; targetY carries the row index.
        auto line = rt::make<Alphabet>(0, 30 + 70 * double(i), songs[i], true, false);
        line->isMenuItem = true;
        line->targetY = double(i);
        grpSongs->add(line.get());
    }
    // A step of 0 moves nothing but highlights the first row; it needs the sound path and the rows
    // made above.
    changeSelection(0);
    MusicBeatState::create();
}

void SelectSortState::changeSelection(int32_t step) {
    MenuSkin::play(scrollSound_, 0.4);
    curSelected = MenuRows::move(curSelected, step, int32_t(songs.size()));
    MenuRows::highlight(*grpSongs, curSelected);
}

void SelectSortState::update(double elapsed) {
    MusicBeatState::update(elapsed);
    MenuSkin::fadeMusicUp(musicTarget, elapsed);
    Controls* controls = get_controls();
    if (!controls) return;
    // Movement is handled before ACCEPT, so a press in the same frame chooses the row just moved
    // to.
    if (controls->UP_MENU()) changeSelection(-1);
    if (controls->DOWN_MENU()) changeSelection(1);
    if (controls->BACK()) MenuSwitch::to(screenName, "SaveDataState");
    if (controls->ACCEPT()) choose();
}

// Fills a fresh array and hands it over only at the end, so a failure halfway leaves
// SortState::stuffToSort as it was.
bool SelectSortState::entriesFor(const std::string& target) {
    auto entries = rt::make<rt::Array>();
    try {
        if (target == "categories") {
            // A null list is let through to FreeplayList::categories; only a value that is present
            // and not an array counts as broken.
            rt::Value list = FreeplayList::read();
            if (!list.isNull() && !list.asArray())
                throw rt::Error(std::string(FreeplayList::basePath) + ": expected a list of categories");
            for (const auto& c : FreeplayList::categories(list)->items())
                entries->push(rt::Value(FreeplayList::categoryName(c)));
        } else {
            // Weeks are listed by index, so a count of 2 gives "week0" and "week1".
            for (int32_t i = 0, n = WeekList::count(WeekList::read()); i < n; ++i)
                entries->push(rt::Value("week" + std::to_string(i)));
        }
    } catch (const std::exception& e) {
        RT_LOG(std::string(screenName) + ": " + e.what() + "; nothing to sort");
        return false;
    }
    SortState::stuffToSort = entries;
    return true;
}

void SelectSortState::choose() {
    std::string target = songs[size_t(curSelected)];
    RT_LOG(target);
    if (target == "songs") {
        // Both fields are set before the switch, because the next screens read them. No entries
        // are loaded here, since the category is not known yet.
        SortState::sorting = "songs";
        CategoryState::choosingFor = "sorting";
        MenuSwitch::to(screenName, "CategoryState");
        return;
    }
    // SortState::sorting changes only once the entries are in place, so the two stay matched.
    if (!entriesFor(target)) return;
    SortState::sorting = target;
    MenuSwitch::to(screenName, "SortState");
}

RT_REFLECT(SelectSortState, "SelectSortState", "SelectSortState") {
    using T = SelectSortState;
    // Both transitions default to null, as in the header's constructor.
    b.parent<MusicBeatState>()
        .ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .field("songs", &T::songs)
        .field("selector", &T::selector)
        .field("curSelected", &T::curSelected)
        .field("curDifficulty", &T::curDifficulty)
        .field("scoreText", &T::scoreText)
        .field("diffText", &T::diffText)
        .field("lerpScore", &T::lerpScore)
        .field("intendedScore", &T::intendedScore)
        .field("usingCategoryScreen", &T::usingCategoryScreen)
        .field("grpSongs", &T::grpSongs)
        .field("curPlaying", &T::curPlaying)
        .method("create", &T::create)
        .method("update", &T::update)
        .method("changeSelection", &T::changeSelection, {0});
}
