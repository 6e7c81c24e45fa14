#pragma once

#include "engine/audio/FlxSound.h"
#include "engine/scene/FlxTypedGroup.h"
#include "runtime/Array.h"
#include "source/rules/MusicBeatSubstate.h"

// The menu over a paused song: quiet looping music over the darkened play screen, and five
// entries (resume, restart, options, modifiers, back to the song menu), drawn on the last camera.
class PauseSubState : public MusicBeatSubstate {
    RT_CLASS(PauseSubState)
  public:
    static constexpr const char* musicPath = "assets/music/breakfast";

    // The position is the player character's; the menu does not use it.
    PauseSubState(double x = 0, double y = 0);

    rt::Ref<FlxTypedGroup> grpMenuShit = rt::make<FlxTypedGroup>();
    rt::Ref<rt::Array> menuItems;
    int32_t curSelected = 0;
    rt::Ref<FlxSound> pauseMusic;

    void update(double elapsed) override;
    void changeSelection(int32_t change = 0);
    void destroy() override;

  private:
    void startMusic();
    void choose(const std::string& entry);
};
