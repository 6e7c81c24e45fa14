#pragma once

#include "engine/core/FlxObject.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxText.h"
#include "source/play/Character.h"
#include "source/play/TypedRef.h"
#include "source/rules/MusicBeatSubstate.h"
#include "source/widgets/Alphabet.h"

#include <cstdint>
#include <string>

// The results screen after a free-play song or a story week: the player's character posing to a
// short loop, the girlfriend cheering or sad, the score, rank and accuracy revealed on beats, then
// "Continue" (back to the menu the run came from) or "Replay". Built on the substate base, it
// replaces the play state as the whole current state.
class VictoryLoopState : public MusicBeatSubstate {
    RT_CLASS(VictoryLoopState)
  public:
    static constexpr const char* replaySound = "assets/music/gameOverEnd";

    VictoryLoopState(double x = 0, double y = 0, double gfX = 0, double gfY = 0, double accuracy = 0,
                     int32_t score = 0, double dadX = 0, double dadY = 0);

    TypedRef<Character> bf;
    TypedRef<FlxObject> camFollow;
    TypedRef<Character> gf;
    TypedRef<Character> dad;
    std::string stageSuffix;
    TypedRef<Alphabet> victoryTxt;
    TypedRef<Alphabet> retryTxt;
    TypedRef<Alphabet> continueTxt;
    TypedRef<Alphabet> scoreTxt;
    TypedRef<Alphabet> rating;
    bool selectingRetry = false;
    bool canPlayHey = true;
    double accuracy = 0;
    TypedRef<FlxText> accuracyTxt;
    TypedRef<FlxCamera> camHUD;
    bool isEnding = false;

    // Sets up the view once the screen is current: the camera follows camFollow.
    void create() override;
    void beatHit() override;
    void update(double elapsed) override;
    void endBullshit();

  private:
    void makeTexts(int32_t score);
    void makeCharacters(double x, double y, double gfX, double gfY, double dadX, double dadY);
    void startMusic();
    void leave();
    // The chart a story replay plays: the week's first song again, or PlayState.SONG when the
    // finished week left no playlist.
    void loadStoryReplay();
};
