#pragma once

#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedGroup.h"
#include "runtime/Array.h"
#include "source/rules/MusicBeatSubstate.h"

// The week wizard's song picker: every song of the free-play list, marked with the accept key and
// numbered in the order of marking. The marks are handed back in selectedSongs.
class SelectSongsState : public MusicBeatSubstate {
    RT_CLASS(SelectSongsState)
  public:
    static constexpr const char* background = "assets/images/menuBGBlue.png";
    static constexpr const char* scrollSound = "assets/sounds/scrollMenu";
    static constexpr const char* markFont = "VCR OSD Mono";
    static constexpr double musicTarget = 0.7;

    static rt::Ref<rt::Array> selectedSongs;

    rt::Ref<rt::Array> songs = rt::make<rt::Array>();
    int32_t curSelected = 0;
    rt::Ref<FlxTypedGroup> grpSongs;
    rt::Ref<FlxText> keyHelp;

    void create() override;
    void update(double elapsed) override;
    void changeSelection(int32_t change = 0);

  private:
    void readSongs();
    void addKeyHelp();
    void mark();
};
