#pragma once

#include "engine/scene/FlxSprite.h"
#include "source/play/TypedRef.h"
#include "source/rules/MusicBeatState.h"

// The rare screen a death leads to instead of the game-over screen: a still background, a looping
// character and two buttons, replay (the same chart again) and cancel (the main menu).
class GitarooPause : public MusicBeatState {
    RT_CLASS(GitarooPause)
  public:
    static constexpr const char* folder = "assets/images/pauseAlt/";

    GitarooPause() = default;

    TypedRef<FlxSprite> replayButton;
    TypedRef<FlxSprite> cancelButton;
    bool replaySelect = false;

    void create() override;
    void update(double elapsed) override;
    // Flips the choice and shows it: the chosen button on its yellow frame, the other on its blue.
    void changeThing();

  private:
    static rt::Ref<FlxSprite> button(double x, double y, const std::string& blue, const std::string& yellow);
};
