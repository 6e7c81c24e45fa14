/*
 * Lets the player reorder or delete the rows handed in through stuffToSort and writes the result
 * when leaving. Rows are not moved in their own lists: referenceArray maps each position on screen
 * to a row index, and that index is shared by songs, grpSongs, checkmarks and filePositions.
 * Moving a row swaps two entries of referenceArray, while deleting one shrinks the whole set
 * together. On BACK a held row is released first; otherwise save turns the order into a
 * ListRewrite call and the screen returns to the options.
 */
#include "source/menus/SortState.h"

#include "engine/core/FlxG.h"
#include "runtime/Log.h"
#include "source/core/DynamicSprite.h"
#include "source/core/MenuSkin.h"
#include "source/core/OptionalContent.h"
#include "source/input/Controls.h"
#include "source/menus/CategoryState.h"
#include "source/progress/MenuLook.h"
#include "source/rules/MenuSwitch.h"
#include "source/widgets/Alphabet.h"
#include "source/widgets/MenuRows.h"

#include <algorithm>
#include <cmath>

// Static, because the screens before this one fill them in before it exists; sorting decides how
// rows are labelled and which rewrite save calls.
std::string SortState::sorting = "songs";
std::string SortState::category = "Base Game";
rt::Ref<rt::Array> SortState::sortedSongs = rt::make<rt::Array>();
rt::Ref<rt::Array> SortState::stuffToSort = rt::make<rt::Array>();

namespace {
constexpr const char* screenName = "sorting tool";
constexpr double musicTarget = 0.7;
constexpr double rowsDrawn = 8;
// In the column right of the rows, where no row of a usual length reaches.
constexpr const char* keys = "ENTER grab  UP/DOWN move  LEFT/RIGHT mode  ESC save";
constexpr int32_t helpSize = 14;
constexpr double helpInset = 6;
// The tick stands left of its row, clear of the first letter.
constexpr double tickGap = 10;
} // namespace

// Starts with position, row index and file position equal, so referenceArray and filePositions
// both begin as 0, 1, 2 and so on.
void SortState::create() {
    // A copy: deleting rows must not change what was handed in.
    if (stuffToSort) songs = rt::make<rt::Array>(stuffToSort->items());
    scrollSound_ = MenuSkin::plainPath(MenuSkin::scroll);
    auto bg = rt::make<DynamicSprite>(0, 0, rt::Value(background));
    add(bg.get());
    grpSongs = rt::make<FlxTypedGroup>();
    add(grpSongs.get());
    for (int32_t i = 0; i < songs->length(); ++i) {
        rt::Value entry = songs->at(i);
        // Songs arrive as records with a name; categories and weeks arrive as plain names.
        std::string label = sorting == "songs" ? entry.get("name").toString() : entry.toString();
        auto line = rt::make<Alphabet>(0, 30 + 70 * i, label, true, false);
        line->isMenuItem = true;
        line->targetY = i;
        grpSongs->add(line.get());
        auto mark = rt::make<FlxSprite>(0, 0);
        OptionalContent::loadImage(*mark, checkmark);
        // Needs the loaded image's width. The offset is negative, so the tick ends 10 pixels left
        // of the row's start.
        mark->x = -(mark->width + tickGap);
        mark->visible = false;
        line->add(mark.get());
        referenceArray.push_back(i);
        filePositions.push_back(i);
        checkmarks.push_back(mark.get());
    }
    auto panel = rt::make<FlxSprite>(FlxG::width * 0.62 - 6, 0);
    panel->makeGraphic(int32_t(FlxG::width * 0.4), 66, int32_t(0xFF000000));
    panel->set_alpha(0.6);
    add(panel.get());
    diffText = rt::make<FlxText>(panel->x, 5, 0, "select", 24);
    diffText->setFormat(font, 32, int32_t(0xFFFFFFFF), rt::Value("right"), rt::Value(), int32_t(0xFF000000),
                        true);
    add(diffText.get());
    // Just below the mode panel, right-aligned; the panel runs past the screen's right edge, the
    // help keeps within the screen.
    double helpWidth = FlxG::width - panel->x - 2 * helpInset;
    // On a screen 1280 wide the panel starts at 787.6 and helpWidth is 480.4, so the help spans
    // 793.6 to 1274, leaving 6 pixels on the right. Its y is 66 + 3 = 69.
    keyHelp = MenuLook::outlinedText(panel->x + helpInset, panel->height + helpInset / 2, helpWidth, keys,
                                     helpSize, "right");
    add(keyHelp.get());
    // Made after the key help, whose height sets its y; it stays empty until a save fails.
    failureText = MenuLook::outlinedText(panel->x + helpInset, keyHelp->y + keyHelp->height + helpInset,
                                         helpWidth, "", helpSize, "left");
    failureText->set_color(int32_t(0xFFFF6060));
    add(failureText.get());
    changeSelection(0);
    MusicBeatState::create();
}

// Moves the cursor, carries a held row along and places the rows again. A step of 0 only places
// them, as create does.
void SortState::changeSelection(int32_t step) {
    MenuSkin::play(scrollSound_, 0.4);
    int32_t count = int32_t(referenceArray.size());
    if (count == 0) return;
    int32_t old = curSelected;
    curSelected = MenuRows::move(curSelected, step, count);
    // The cursor may stand past the end after the last row was deleted: nothing to swap there.
    if (step != 0 && somethingSelected && old < count) {
        // Swaps the row indices at the old and new cursor positions. With a row held at the top of
        // 0, 1, 2, one step down gives 1, 0, 2, and the cursor stays on the held row.
        int32_t moved = referenceArray[size_t(old)];
        referenceArray.set(size_t(old), referenceArray[size_t(curSelected)]);
        referenceArray.set(size_t(curSelected), moved);
    }
    RT_LOG(rt::Value(&referenceArray.array()).toString());
    for (int32_t p = 0; p < count; ++p) {
        // p is a position on screen, and referenceArray gives the group member drawn there; p -
        // curSelected is its distance from the cursor, negative above it.
        auto* line = grpSongs->memberAt<Alphabet>(size_t(referenceArray[size_t(p)]));
        if (!line) continue;
        MenuRows::place(*line, p - curSelected);
        // Rows far from the cursor are off the screen: a long list draws only those near it.
        line->set_visible(std::abs(line->targetY) <= rowsDrawn);
    }
}

// There are just two modes, so LEFT and RIGHT both flip the same flag.
void SortState::changeDiff() {
    deleteStuff = !deleteStuff;
    diffText->set_text(deleteStuff ? "delete" : "select");
}

// Ticks are cleared first, so at most one row is marked. Grabbing again while holding marks the
// same row, since it travels with the cursor.
void SortState::grab() {
    for (FlxSprite* mark : checkmarks)
        mark->visible = false;
    if (!onEntry()) return;
    somethingSelected = true;
    checkmarks[size_t(referenceArray[size_t(curSelected)])]->visible = true;
}

// Takes one row out of the lists indexed by e and out of referenceArray, which is indexed by the
// cursor. Missing one of them would pair later rows with the wrong entry, tick or file position.
void SortState::deleteAtCursor() {
    if (!onEntry()) return;
    int32_t e = referenceArray[size_t(curSelected)];
    // Held while it leaves the group, which may be its last owner.
    rt::Ref<Alphabet> line(grpSongs->memberAt<Alphabet>(size_t(e)));
    // The true argument closes the gap in the group, so its members keep matching the row indices.
    grpSongs->remove(line.get(), true);
    if (line) line->visible = false;
    songs->items().erase(songs->items().begin() + e);
    checkmarks.erase(size_t(e));
    filePositions.erase(size_t(e));
    referenceArray.erase(size_t(curSelected));
    // Rows after the deleted one moved down by one. With 2, 0, 3, 1 and the cursor on position 1,
    // e is 0: the erase leaves 2, 3, 1 and this loop makes it 1, 2, 0.
    for (size_t p = 0; p < referenceArray.size(); ++p)
        if (referenceArray[p] > e) referenceArray.set(p, referenceArray[p] - 1);
    RT_LOG(rt::Value(&referenceArray.array()).toString());
}

// Gives the original file positions in screen order, without the deleted ones. After the deletion
// of row 0 from 2, 0, 3, 1, filePositions is 1, 2, 3 and the result is 2, 3, 1.
std::vector<int32_t> SortState::fileOrder() const {
    std::vector<int32_t> order;
    for (size_t p = 0; p < referenceArray.size(); ++p)
        order.push_back(filePositions[size_t(referenceArray[p])]);
    return order;
}

// Categories and weeks are rewritten from file positions, songs from the entries themselves. An
// empty result means no failure, and an unknown sorting value returns it without writing.
// sortedSongs is replaced in each case and filled only for songs.
ListRewrite::Failure SortState::save() {
    sortedSongs = rt::make<rt::Array>();
    if (sorting == "categories") return ListRewrite::categories(fileOrder());
    if (sorting == "weeks") return ListRewrite::weeks(fileOrder());
    if (sorting != "songs") return std::nullopt;
    for (size_t p = 0; p < referenceArray.size(); ++p)
        sortedSongs->push(songs->at(referenceArray[p]));
    RT_LOG(rt::Value(sortedSongs).toString());
    return ListRewrite::songs(sortedSongs, category, CategoryState::chosenPosition);
}

void SortState::leave() {
    // The first BACK with a row held only lets go of it, keeping the new order; saving waits for
    // the next press.
    if (somethingSelected) {
        for (FlxSprite* mark : checkmarks)
            mark->visible = false;
        somethingSelected = false;
        return;
    }
    // A failed save keeps the screen open with its reason. The flag then makes the next BACK with
    // no row held leave without another attempt.
    if (!saveFailed_) {
        if (auto failure = save()) {
            saveFailed_ = true;
            failureText->set_text("Not saved: " + *failure + "\nESC again leaves without saving.");
            return;
        }
    }
    MenuSwitch::to(screenName, "SaveDataState");
}

void SortState::update(double elapsed) {
    MusicBeatState::update(elapsed);
    MenuSkin::fadeMusicUp(musicTarget, elapsed);
    Controls* controls = get_controls();
    if (!controls) return;
    // The mode changes before ACCEPT is read, so both in one frame act in the new mode.
    if (controls->LEFT_MENU() || controls->RIGHT_MENU()) changeDiff();
    if (controls->UP_MENU()) changeSelection(-1);
    if (controls->DOWN_MENU()) changeSelection(1);
    if (controls->BACK()) leave();
    if (controls->ACCEPT()) deleteStuff ? deleteAtCursor() : grab();
}

RT_REFLECT(SortState, "SortState", "SortState") {
    using T = SortState;
    // The four hand-over values are registered as static fields, the rest per screen;
    // changeSelection defaults to a step of 0, which only redraws.
    b.parent<MusicBeatState>()
        .ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .staticField("sorting", &T::sorting)
        .staticField("category", &T::category)
        .staticField("sortedSongs", &T::sortedSongs)
        .staticField("stuffToSort", &T::stuffToSort)
        .field("referenceArray", &T::referenceArray)
        .field("songs", &T::songs)
        .field("selector", &T::selector)
        .field("filePositions", &T::filePositions)
        .field("curSelected", &T::curSelected)
        .field("lerpScore", &T::lerpScore)
        .field("intendedScore", &T::intendedScore)
        .field("somethingSelected", &T::somethingSelected)
        .field("diffText", &T::diffText)
        .field("deleteStuff", &T::deleteStuff)
        .field("grpSongs", &T::grpSongs)
        .field("checkmarks", &T::checkmarks)
        .field("curPlaying", &T::curPlaying)
        .field("keyHelp", &T::keyHelp)
        .field("failureText", &T::failureText)
        .method("create", &T::create)
        .method("update", &T::update)
        .method("changeSelection", &T::changeSelection, {0})
        .method("changeDiff", &T::changeDiff);
}
