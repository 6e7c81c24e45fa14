/*
 * Shows an alternative pause screen with two buttons, replay and cancel, of which one is
 * highlighted. create builds the sprites and then calls changeThing to set the first highlight;
 * update calls it again on left or right and acts on accept. The flag replaySelect is the only
 * record of the choice, and the button frames are redrawn from it on each change.
 */
#include "source/play/GitarooPause.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxAxes.h"
#include "engine/core/FlxG.h"
#include "source/core/OptionalContent.h"
#include "source/core/StateByName.h"
#include "source/input/Controls.h"
#include "source/play/PlayState.h"
#include "source/rules/LoadingState.h"

namespace {

std::string asset(const char* name) {
    return std::string(GitarooPause::folder) + name;
}

// Does nothing for a sprite with no current animation, so a button whose animation is not playing
// is skipped instead of dereferencing null.
void showFrame(FlxSprite& sprite, int32_t frame) {
    if (sprite.animation && sprite.animation->get_curAnim())
        sprite.animation->get_curAnim()->set_curFrame(frame);
}

} // namespace

rt::Ref<FlxSprite> GitarooPause::button(double x, double y, const std::string& blue,
                                        const std::string& yellow) {
    auto sprite = rt::make<FlxSprite>(x, y);
    sprite->set_frames(OptionalContent::sparrow(asset("pauseUI.png"), asset("pauseUI.xml")));
    // A still of both looks: frame 0 is the first blue one, frame 1 the one after it.
    sprite->animation->addByPrefix("selected", blue, 0, false, false, false);
    // The yellow look must be appended after the blue one, because changeThing picks the looks by
    // frame number: 0 for blue, 1 for yellow.
    sprite->animation->appendByPrefix("selected", yellow);
    sprite->animation->play("selected", false, false, 0);
    return sprite;
}

void GitarooPause::create() {
    if (FlxG::sound && FlxG::sound->get_music()) FlxG::sound->get_music()->stop();
    auto bg = rt::make<FlxSprite>();
    OptionalContent::loadImage(*bg, asset("pauseBG.png"));
    add(bg.get());

    auto bf = rt::make<FlxSprite>(0, 30);
    bf->set_frames(OptionalContent::sparrow(asset("bfLol.png"), asset("bfLol.xml")));
    bf->animation->addByPrefix("lol", "funnyThing", 13, true, false, false);
    bf->animation->play("lol", false, false, 0);
    add(bf.get());
    // Centring needs the sprite's width, so it comes after the frames are set. Only x changes; y
    // stays 30.
    bf->screenCenter(int32_t(FlxAxes::X));

    replayButton = button(FlxG::width * 0.28, FlxG::height * 0.7, "bluereplay", "yellowreplay");
    add(replayButton.get());
    // Takes its y from the replay button, which must therefore exist first, to keep both on one
    // row.
    cancelButton = button(FlxG::width * 0.58, replayButton->y, "bluecancel", "cancelyellow");
    add(cancelButton.get());

    // Dereferences both buttons, so it has to follow their creation. It also flips replaySelect,
    // so the first highlight is the opposite of the flag's starting value.
    changeThing();
    MusicBeatState::create();
}

void GitarooPause::changeThing() {
    replaySelect = !replaySelect;
    showFrame(*replayButton, replaySelect ? 1 : 0);
    showFrame(*cancelButton, replaySelect ? 0 : 1);
}

void GitarooPause::update(double elapsed) {
    if (Controls* controls = get_controls()) {
        // With two buttons, left and right do the same thing, and pressing both in one frame flips
        // once. The move comes before the accept check, so both in one frame act on the newly
        // highlighted button.
        if (controls->LEFT_MENU() || controls->RIGHT_MENU()) changeThing();
        if (controls->ACCEPT()) {
            // The replay plays the chart the play state's statics still hold.
            if (replaySelect)
                LoadingState::loadAndSwitchState(rt::make<PlayState>());
            else if (auto menu = StateByName::find("alternative death screen", "MainMenuState"))
                LoadingState::loadAndSwitchState(menu);
        }
    }
    MusicBeatState::update(elapsed);
}

RT_REFLECT(GitarooPause, "GitarooPause", "GitarooPause") {
    using T = GitarooPause;
    b.parent<MusicBeatState>()
        .ctor<>()
        .field("replayButton", &T::replayButton)
        .field("cancelButton", &T::cancelButton)
        .field("replaySelect", &T::replaySelect)
        .method("create", &T::create)
        .method("update", &T::update)
        .method("changeThing", &T::changeThing);
}
