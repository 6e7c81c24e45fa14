#pragma once

#include "engine/scene/FlxTypedGroup.h"
#include "runtime/Array.h"
#include "runtime/ListOf.h"
#include "source/rules/MusicBeatState.h"

#include <string>
#include <vector>

// The categories of the free-play list as a menu: choosing one opens free play on its songs, or
// the song-sorting tool when the menu was opened for sorting.
class CategoryState : public MusicBeatState {
    RT_CLASS(CategoryState)
  public:
    static constexpr const char* background = "assets/images/menuBGBlue.png";
    static constexpr const char* presence = "Snorting kinetic sand";
    static constexpr double musicTarget = 0.7;

    // "freeplay", or what the menu was opened for otherwise (the sorting tool's picker: "sorting").
    static std::string choosingFor;
    // The position in the list of the category last chosen, -1 before any: the sorting tool tells
    // two categories of the same name apart by it.
    static int32_t chosenPosition;

    explicit CategoryState(TransitionData* transIn = nullptr, TransitionData* transOut = nullptr)
        : MusicBeatState(transIn, transOut) {}

    rt::ListOf<std::string> categories;
    rt::Ref<rt::Array> categorySongs = rt::make<rt::Array>();
    int32_t curSelected = 0;
    rt::Ref<FlxTypedGroup> grpSongs;

    void create() override;
    void update(double elapsed) override;
    void changeSelection(int32_t step = 0);

  private:
    void accept();
};
