#pragma once

#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedSpriteGroup.h"

#include <string>

// Free play's score panel: one of the selected song's score records (the view), stepped through
// with the info keys.
class SongInfoPanel : public FlxTypedSpriteGroup {
    RT_CLASS(SongInfoPanel)
  public:
    static constexpr int32_t side = 400;
    static constexpr int32_t textSize = 22;

    rt::Ref<FlxSprite> backpanel;
    rt::Ref<FlxText> scoreTxt;
    // The view, as the score records name the record kind.
    std::string displaying = "best";
    std::string curSong = "tutorial";
    rt::Ref<FlxText> displayTxt;
    int32_t curDiff = 1;

    SongInfoPanel(double x, double y, std::string song, int32_t difficulty);
    void changeSong(const std::string& song, int32_t difficulty);
    void changeDisplay(int32_t change = 0);
};
