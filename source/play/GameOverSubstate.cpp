/*
 * Runs the death screen as a chain of animation states. The constructor builds the dead character
 * and starts "firstDeath"; update watches that animation, begins the camera pan at frame 12 and
 * the loop music at its end. Accept enters endBullshit, which goes through a timer and a camera
 * fade to retry. The flags isEnding and loopMusicStarted_ make the ending and the music start
 * happen once per screen.
 */
#include "source/play/GameOverSubstate.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/fx/FlxTimer.h"
#include "engine/scene/FlxCamera.h"
#include "runtime/Log.h"
#include "source/core/MenuSkin.h"
#include "source/core/NativeCallback.h"
#include "source/core/StateByName.h"
#include "source/core/TitleSoundExt.h"
#include "source/input/Controls.h"
#include "source/play/PixelSound.h"
#include "source/play/PlayState.h"
#include "source/play/RecordField.h"
#include "source/rules/Conductor.h"
#include "source/rules/LoadingState.h"

namespace {

FlxSound* currentMusic() {
    return FlxG::sound ? FlxG::sound->get_music() : nullptr;
}

// A headless run or a test play may have no music at all: nothing to stop then.
void stopMusic() {
    if (FlxSound* music = currentMusic()) music->stop();
}

} // namespace

GameOverSubstate::GameOverSubstate(double x, double y) {
    rt::Value player = recordField(PlayState::SONG, "player1");
    RT_LOG(player.toString());
    Conductor::songPosition = 0;
    // The dead look is a character of its own, named after the player with "-dead" added: "bf"
    // loads "bf-dead".
    bf = Character::create(x, y, rt::Value(player.toString() + "-dead"), true);
    bf->beingControlled = true;
    add(bf.get());
    rt::Ref<FlxPoint> middle = bf->getGraphicMidpoint();
    camFollow = rt::make<FlxObject>(middle->x, middle->y, 1, 1);
    add(camFollow.get());
    // The suffix depends on the character just created, and the three resolve calls below read it,
    // so this must stay between them.
    if (bf->isPixel) stageSuffix = PixelSound::pixelSuffix;
    loopMusicPath_ = PixelSound::resolve(loopMusic, stageSuffix, loopMusicExtension);
    endSoundPath_ = PixelSound::resolve(endSound, stageSuffix, TitleSoundExt::soundExt);
    MenuSkin::play(PixelSound::resolve(lossSound, stageSuffix, TitleSoundExt::soundExt), 1);
    Conductor::changeBPM(100);
    // Clearing the target keeps the camera from following its old object; it stays at the origin
    // until update makes it follow camFollow.
    if (FlxG::camera) {
        FlxG::camera->scroll->set(0, 0);
        FlxG::camera->target = nullptr;
    }
    bf->playAnim("firstDeath");
}

// Both pointers are checked because a character may have no animation controller or nothing
// playing; either case counts as not showing the first death.
bool GameOverSubstate::showsFirstDeath() const {
    return bf->animation && bf->animation->get_curAnim() &&
           bf->animation->get_curAnim()->name == "firstDeath";
}

void GameOverSubstate::update(double elapsed) {
    MusicBeatSubstate::update(elapsed);
    if (Controls* controls = get_controls()) {
        if (controls->ACCEPT()) endBullshit();
        if (controls->BACK()) {
            stopMusic();
            // Without a menu state to go to, no switch happens and this screen stays up with its
            // music stopped.
            if (auto menu = StateByName::find("game over",
                                              PlayState::isStoryMode ? "StoryMenuState" : "FreeplayState"))
                LoadingState::loadAndSwitchState(menu);
        }
    }
    if (showsFirstDeath()) {
        FlxAnimation* death = bf->animation->get_curAnim();
        if (death->get_curFrame() == 12 && FlxG::camera)
            FlxG::camera->follow(camFollow.get(), rt::Value(int32_t(FlxCameraFollowStyle::LOCKON)), 0.01);
        // finished stays true on later frames while the animation remains current, so this call
        // repeats and startLoopMusic has to guard itself.
        if (death->finished) startLoopMusic();
    }
    // Ties the song position to the game-over music while it plays; otherwise the position keeps
    // its last value.
    if (FlxSound* music = currentMusic(); music && music->get_playing())
        Conductor::songPosition = music->get_time();
}

void GameOverSubstate::startLoopMusic() {
    // A body without a death loop keeps its finished first death on show: starting the music on
    // every such frame would restart it from the top, and restart it after back had stopped it.
    if (loopMusicStarted_) return;
    loopMusicStarted_ = true;
    MenuSkin::playMusic(loopMusicPath_, 1);
}

void GameOverSubstate::endBullshit() {
    if (isEnding) return;
    isEnding = true;
    // Once "deathConfirm" is the current animation, showsFirstDeath is false, so update no longer
    // starts the loop music over the end sound.
    bf->playAnim("deathConfirm", true);
    stopMusic();
    MenuSkin::play(endSoundPath_, 1);
    auto timer = rt::make<FlxTimer>();
    // The fade begins after 0.7 s and lasts 2 s, so the retry comes about 2.7 s after accept.
    // Without a camera there is no fade to wait for, and retry runs straight from the timer.
    timer->start(0.7,
                 weakCallback(*this, "GameOverSubstate.fade",
                              [](GameOverSubstate& s) {
                                  if (FlxG::camera)
                                      FlxG::camera->fade(int32_t(0xFF000000), 2, false,
                                                         weakCallback(s, "GameOverSubstate.retry",
                                                                      [](GameOverSubstate& t) { t.retry(); }),
                                                         false);
                                  else
                                      s.retry();
                              }),
                 1);
}

void GameOverSubstate::retry() {
    // The chart and settings are still in the play state's statics.
    LoadingState::loadAndSwitchState(rt::make<PlayState>());
}

RT_REFLECT(GameOverSubstate, "GameOverSubstate", "GameOverSubstate") {
    using T = GameOverSubstate;
    b.parent<MusicBeatSubstate>()
        .ctor<double, double>({0.0, 0.0})
        .field("bf", &T::bf)
        .field("camFollow", &T::camFollow)
        .field("stageSuffix", &T::stageSuffix)
        .field("isEnding", &T::isEnding)
        .method("update", &T::update)
        .method("endBullshit", &T::endBullshit)
        .method("beatHit", &T::beatHit);
}
