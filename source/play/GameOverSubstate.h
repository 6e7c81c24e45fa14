#pragma once

#include "engine/core/FlxObject.h"
#include "source/play/Character.h"
#include "source/play/TypedRef.h"
#include "source/rules/MusicBeatSubstate.h"

#include <string>

// The screen over a lost song: the player character's death, a slow camera pan to it, the loss
// sound and looping game-over music; accept retries the song through the loading state after the
// confirm animation and a fade to black, back leaves for the song menu at once.
class GameOverSubstate : public MusicBeatSubstate {
    RT_CLASS(GameOverSubstate)
  public:
    static constexpr const char* lossSound = "assets/sounds/qtb_loss_sfx";
    static constexpr const char* loopMusic = "assets/music/gameOver";
    static constexpr const char* endSound = "assets/music/gameOverEnd";
    // The music's extension is written out rather than the sound extension.
    static constexpr const char* loopMusicExtension = ".ogg";

    // The player character's screen position at death.
    GameOverSubstate(double x, double y);

    TypedRef<Character> bf;
    TypedRef<FlxObject> camFollow;
    std::string stageSuffix;
    bool isEnding = false;

    void update(double elapsed) override;
    // Starts the retry; later calls do nothing.
    void endBullshit();
    void beatHit() override {}

  private:
    bool showsFirstDeath() const;
    void startLoopMusic();
    void retry();

    // Resolved once per screen, so a missing variant is one log line.
    std::string loopMusicPath_;
    std::string endSoundPath_;
    bool loopMusicStarted_ = false;
};
