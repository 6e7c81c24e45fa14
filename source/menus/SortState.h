#pragma once

#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedGroup.h"
#include "runtime/Array.h"
#include "runtime/ListOf.h"
#include "source/menus/ListRewrite.h"
#include "source/rules/MusicBeatState.h"

#include <string>

// Reorders and deletes the entries of one list (the categories or the songs of one category of
// the free-play list, or the weeks with their title art) and writes the list back on BACK.
// ACCEPT grabs the entry under the cursor, which then travels with it; in delete mode ACCEPT
// deletes it. Each row keeps the file position it came from, so the rewrite never loses an entry.
class SortState : public MusicBeatState {
    RT_CLASS(SortState)
  public:
    static constexpr const char* background = "assets/images/menuBGBlue.png";
    static constexpr const char* checkmark = "assets/images/checkmark.png";
    static constexpr const char* font = "assets/fonts/vcr.ttf";

    // "categories", "songs" or "weeks".
    static std::string sorting;
    // The free-play category whose songs are sorted.
    static std::string category;
    static rt::Ref<rt::Array> sortedSongs;
    // The entries handed in, in file order.
    static rt::Ref<rt::Array> stuffToSort;

    explicit SortState(TransitionData* transIn = nullptr, TransitionData* transOut = nullptr)
        : MusicBeatState(transIn, transOut) {}

    // Display position p shows the entry at index referenceArray[p].
    rt::ListOf<int32_t> referenceArray;
    rt::Ref<rt::Array> songs = rt::make<rt::Array>();
    // Declared for scripts; the tool shows no selector.
    rt::Ref<FlxText> selector;
    // Per entry, the position in the file it was read from.
    rt::ListOf<int32_t> filePositions;
    int32_t curSelected = 0;
    int32_t lerpScore = 0;
    int32_t intendedScore = 0;
    bool somethingSelected = false;
    rt::Ref<FlxText> diffText;
    bool deleteStuff = false;
    rt::Ref<FlxTypedGroup> grpSongs;
    rt::ListOf<FlxSprite> checkmarks;
    bool curPlaying = false;
    rt::Ref<FlxText> keyHelp;
    // Why the last save failed; empty before that.
    rt::Ref<FlxText> failureText;

    void create() override;
    void update(double elapsed) override;
    void changeSelection(int32_t step = 0);
    void changeDiff();

  private:
    bool onEntry() const { return curSelected >= 0 && size_t(curSelected) < referenceArray.size(); }
    void grab();
    void deleteAtCursor();
    void leave();
    // Why the rewrite failed (the tool then stays, and a second BACK leaves without saving).
    ListRewrite::Failure save();
    std::vector<int32_t> fileOrder() const;

    std::string scrollSound_;
    bool saveFailed_ = false;
};
