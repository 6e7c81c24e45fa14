/*
 * Runs the results screen shown after a run: it lays out the text lines, places the characters,
 * plays a loop picked by accuracy, and lets the player move on or play again. The constructor
 * builds these in a fixed order, since the step that makes the characters also adds the text lines
 * and aims the follow point. From then on the music's time feeds the conductor, beats reveal the
 * hidden lines and move the characters, and update reads the menu keys. Accepting ends in leave,
 * which goes to a menu, or in endBullshit, which fades out into a new PlayState.
 */
#include "source/play/VictoryLoopState.h"

#include "engine/audio/FlxSound.h"
#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/fx/FlxTimer.h"
#include "engine/scene/FlxCameraFrontEnd.h"
#include "runtime/Log.h"
#include "runtime/NumberText.h"
#include "source/core/MenuSkin.h"
#include "source/core/NativeCallback.h"
#include "source/core/QTBAssets.h"
#include "source/core/StateByName.h"
#include "source/core/TitleSoundExt.h"
#include "source/input/Controls.h"
#include "source/play/ByName.h"
#include "source/play/PixelSound.h"
#include "source/play/PlayState.h"
#include "source/play/Ratings.h"
#include "source/play/ResultsRules.h"
#include "source/progress/DifficultyIcons.h"
#include "source/rules/Conductor.h"
#include "source/rules/LoadingState.h"
#include "source/rules/LowerCase.h"
#include "source/rules/Song.h"

namespace {

// A chart field that does not hold text comes back as an empty string instead of raising an error.
std::string chartText(const char* field) {
    rt::Value v = PlayState::SONG.get(field);
    return v.isString() ? v.asString() : std::string();
}

} // namespace

// The order matters: makeTexts reads the accuracy set in the initializer list and must run before
// makeCharacters, which adds the lines to the screen. The idle pose comes last because bf is
// created in makeCharacters.
VictoryLoopState::VictoryLoopState(double x, double y, double gfX, double gfY, double accuracy, int32_t score,
                                   double dadX, double dadY)
    : accuracy(accuracy) {
    std::string player = chartText("player1");
    gf = Character::create(gfX, gfY, rt::Value(chartText("gf")));
    RT_LOG(player);
    // The suffix picks the variant of the replay sound in endBullshit. One name is matched
    // directly; other characters get it when their animation interpreter holds a truthy isPixel.
    if (player == "bf-pixel") stageSuffix = "-pixel";
    makeTexts(score);
    if (auto interp = Character::getAnimInterp(player); interp && interp->variables.get("isPixel").truthy())
        stageSuffix = "-pixel";
    // Puts the shared position back to the start for the new loop; update then moves it with the
    // music.
    Conductor::songPosition = 0;
    makeCharacters(x, y, gfX, gfY, dadX, dadY);
    startMusic();
    bf->playAnim("idle");
}

// Several positions depend on the heights of other lines, which are known only once those lines
// have their letters, so the order of creation counts.
void VictoryLoopState::makeTexts(int32_t score) {
    victoryTxt = rt::make<Alphabet>(10, 10, "Victory", true);
    retryTxt = rt::make<Alphabet>(10, FlxG::height, "Replay", true);
    retryTxt->y -= retryTxt->get_height();
    continueTxt = rt::make<Alphabet>(10, FlxG::height - retryTxt->get_height(), "Continue", true);
    scoreTxt = rt::make<Alphabet>(10, victoryTxt->y + victoryTxt->get_height(), std::to_string(score), true);
    continueTxt->y -= scoreTxt->get_height();
    rating = rt::make<Alphabet>(10, FlxG::height * 0.5, "", true, false, true, 90, 0.48, true);
    // The rank starts as an empty line and gets its letters from addText, which must run before
    // accuracyTxt is placed below it by the rating's height.
    rating->text = Ratings::GenerateLetterRank(accuracy);
    rating->addText();
    // Dimmed because selectingRetry starts false, which makes Continue the selected line; update
    // swaps the two alphas.
    retryTxt->set_alpha(0.6);
    accuracyTxt = rt::make<FlxText>(10, rating->y + rating->get_height(), 0,
                                    "ACCURACY: " + rt::floatToString(accuracy) + "%", 26);
    accuracyTxt->setFormat(PlayState::fontPath, 26, int32_t(0xFFFFFFFF), rt::Value("right"), rt::Value(), 0,
                           true);
    // The characters stand where the song left them, the girl on the left and the player in the
    // middle, and the FPS counter holds the top left corner: the results line up on the right.
    for (Alphabet* line : {victoryTxt.get(), scoreTxt.get(), rating.get()})
        line->setPosition(FlxG::width - 10 - line->get_width(), line->y);
    // Measured after setFormat, because the font decides the width. On a screen 1280 wide, a text
    // 300 wide starts at 970 and ends 10 pixels from the edge.
    accuracyTxt->x = FlxG::width - 10 - accuracyTxt->width;
    // The view follows the characters; the lines stay where they are laid out.
    for (FlxObject* line :
         std::initializer_list<FlxObject*>{victoryTxt.get(), retryTxt.get(), continueTxt.get(),
                                           scoreTxt.get(), rating.get(), accuracyTxt.get()})
        line->scrollFactor->set(0, 0);
}

void VictoryLoopState::makeCharacters(double x, double y, double gfX, double gfY, double dadX, double dadY) {
    (void)gfX;
    (void)gfY;
    // bf is the character the player controlled: with opponentPlayer set it is the chart's player2
    // at the dad position, otherwise player1. beatHit can then pose it without asking which side
    // was played.
    bf = PlayState::opponentPlayer ? Character::create(dadX, dadY, rt::Value(chartText("player2")))
                                   : Character::create(x, y, rt::Value(chartText("player1")), true);
    dad = Character::create(dadX, dadY, rt::Value(chartText("player2")));
    dad->visible = PlayState::duoMode;
    bf->beingControlled = true;
    bf->beNormal = false;
    add(gf.get());
    add(bf.get());
    Character& focus = PlayState::opponentPlayer ? *dad : *bf;
    // In duo mode the view centres on gf, otherwise on the side that was played. The midpoint is
    // read once, so camFollow stays put when the characters change pose.
    rt::Ref<FlxPoint> middle = (PlayState::duoMode ? *gf : focus).getGraphicMidpoint();
    camFollow = rt::make<FlxObject>(middle->x, middle->y, 1, 1);
    for (FlxBasic* line :
         std::initializer_list<FlxBasic*>{camFollow.get(), victoryTxt.get(), retryTxt.get(), scoreTxt.get(),
                                          continueTxt.get(), rating.get(), accuracyTxt.get()}) {
        // Members draw in the order they are added, so the lines land on top of the characters.
        // Only the Victory line starts visible; beatHit shows the other texts later.
        add(line);
        line->visible = line == victoryTxt.get();
    }
}

void VictoryLoopState::startMusic() {
    ResultsRules::Music music = ResultsRules::music(accuracy);
    // The tempo must change with the track, because beatHit is meant to count the beats of this
    // loop and not those of the song just played.
    Conductor::changeBPM(music.bpm);
    MenuSkin::playMusic(music.file + TitleSoundExt::soundExt, 1);
}

void VictoryLoopState::create() {
    MusicBeatSubstate::create();
    // The switch to this screen resets the cameras, so the view is set up once it is current.
    FlxCamera& camera = *FlxG::camera;
    camera.target = nullptr;
    // A lerp of 0.01 moves the camera very slowly towards its target, which is why focusOn below
    // sets the scroll at once instead of leaving a long glide from the old view.
    camera.follow(camFollow.get(), rt::Value(int32_t(FlxCameraFollowStyle::LOCKON)), 0.01);
    // The view stays where the window puts it; only the scroll starts on the focus point.
    rt::Ref<FlxPoint> middle = camFollow->getMidpoint();
    camera.focusOn(middle.get());
}

void VictoryLoopState::beatHit() {
    ResultsRules::Reveal reveal = ResultsRules::reveal(curBeat);
    // The flags only switch lines on, so a line once revealed stays visible whatever later beats
    // report.
    if (reveal.score) scoreTxt->visible = true;
    if (reveal.rating) rating->visible = accuracyTxt->visible = true;
    if (reveal.choices) retryTxt->visible = continueTxt->visible = true;
    if (ResultsRules::gfCheers(accuracy)) {
        gf->dance();
    } else {
        gf->playAnim("sad");
        // If the animation did not become "sad", as with a character that lacks it, gf dances
        // instead of standing still.
        if (gf->animation->get_name() != "sad") gf->dance();
    }
    // Poses change on even beats only. An empty answer from nextPose leaves the current animation
    // alone, and an accuracy exactly at goodAccuracy counts as good.
    if (curBeat % 2 != 0) return;
    if (auto direction = ResultsRules::nextPose(bf->animation->get_name(), accuracy))
        bf->sing(*direction, accuracy < ResultsRules::goodAccuracy);
}

void VictoryLoopState::update(double elapsed) {
    // The base update runs first, so it works with the song position stored at the end of the
    // previous frame.
    MusicBeatSubstate::update(elapsed);
    Controls* controls = get_controls();
    if (controls && controls->ACCEPT()) {
        if (selectingRetry && !PlayState::isStoryMode)
            endBullshit();
        else
            leave();
    }
    // With two choices, up and down do the same thing: both flip the selection.
    if (controls && (controls->UP_MENU() || controls->DOWN_MENU())) {
        selectingRetry = !selectingRetry;
        retryTxt->set_alpha(selectingRetry ? 1 : 0.6);
        continueTxt->set_alpha(selectingRetry ? 0.6 : 1);
    }
    FlxSound* music = FlxG::sound ? FlxG::sound->get_music() : nullptr;
    // Without music, or while the track is not playing, the position keeps its last value.
    if (music && music->get_playing()) Conductor::songPosition = music->get_time();
}

void VictoryLoopState::leave() {
    if (FlxSound* music = FlxG::sound ? FlxG::sound->get_music() : nullptr) music->stop();
    const char* menu = PlayState::isStoryMode ? "StoryMenuState" : "FreeplayState";
    // The menu is looked up by name; a null result means no switch, and the screen stays current.
    if (rt::Ref<FlxState> next = StateByName::find("results screen", menu))
        LoadingState::loadAndSwitchState(next);
}

void VictoryLoopState::endBullshit() {
    // A repeated call during the wait or the fade would otherwise start a second timer and a
    // second switch.
    if (isEnding) return;
    isEnding = true;
    if (FlxSound* music = FlxG::sound ? FlxG::sound->get_music() : nullptr) music->stop();
    MenuSkin::play(PixelSound::resolve(replaySound, stageSuffix, TitleSoundExt::soundExt), 1);
    // Must come before the switch, so that the chart is already in PlayState::SONG when the new
    // PlayState is made.
    if (PlayState::isStoryMode) loadStoryReplay();
    auto timer = rt::make<FlxTimer>();
    // The sound gets 0.7 seconds, then the fade to black takes 2 more, so the switch comes about
    // 2.7 seconds after the choice. Both callbacks hold the screen weakly: if it is destroyed
    // first, they do nothing.
    timer->start(0.7,
                 weakCallback(*this, "VictoryLoopState.fadeOut",
                              [](VictoryLoopState& screen) {
                                  FlxG::camera->fade(int32_t(0xFF000000), 2, false,
                                                     weakCallback(screen, "VictoryLoopState.replay",
                                                                  [](VictoryLoopState&) {
                                                                      LoadingState::loadAndSwitchState(
                                                                          new PlayState());
                                                                  }),
                                                     false);
                              }),
                 1);
}

void VictoryLoopState::loadStoryReplay() {
    rt::Value weekList = ByName::getStatic("StoryMenuState", "storySongPlaylist");
    // A copy: the play state takes songs off its list, and the week must stay whole for the next retry.
    if (rt::Array* list = weekList.asArray()) PlayState::storyPlaylist = rt::make<rt::Array>(list->items());
    rt::Array& playlist = *PlayState::storyPlaylist;
    RT_LOG(rt::Value(&playlist).toString());
    if (playlist.size() == 0) {
        RT_LOG("no story playlist to replay; replaying " + chartText("song"));
        return;
    }
    for (const rt::Value& song : playlist.items()) {
        // One song without a chart at the chosen difficulty moves the whole week to the default.
        // With difficulty 2 and default 1, the first such song sets 1, and the songs after it are
        // checked against 1. No second change can follow, since playableDiff then returns the
        // default either way.
        int32_t playable = DifficultyManager::playableDiff(PlayState::storyDifficulty, song.toString());
        if (playable == PlayState::storyDifficulty) continue;
        RT_LOG("UH OH DIFFICULTY DOESN'T EXIST FOR A SONG");
        RT_LOG("CHANGING TO DEFAULT DIFFICULTY");
        PlayState::storyDifficulty = playable;
    }
    std::string ending = DifficultyIcons::getEndingFP(PlayState::storyDifficulty);
    // Chart names are built in lower case: a first song "Fresh" with the ending "-hard" asks for
    // "fresh-hard" and passes "fresh" as the song.
    std::string first = lowerCase(playlist.at(0).toString());
    PlayState::SONG = Song::loadFromJson(first + ending, first);
    // The week starts over, so its totals must not carry the finished run's results.
    PlayState::campaignAccuracy = 0;
    PlayState::campaignScore = 0;
}

RT_REFLECT(VictoryLoopState, "VictoryLoopState", "VictoryLoopState") {
    // The defaults repeat those of the constructor in the header; change both together.
    b.parent<MusicBeatSubstate>()
        .ctor<double, double, double, double, double, int32_t, double, double>(
            {rt::Value(0.0), rt::Value(0.0), rt::Value(0.0), rt::Value(0.0), rt::Value(0.0), rt::Value(0),
             rt::Value(0.0), rt::Value(0.0)})
        .field("bf", &VictoryLoopState::bf)
        .field("camFollow", &VictoryLoopState::camFollow)
        .field("gf", &VictoryLoopState::gf)
        .field("dad", &VictoryLoopState::dad)
        .field("stageSuffix", &VictoryLoopState::stageSuffix)
        .field("victoryTxt", &VictoryLoopState::victoryTxt)
        .field("retryTxt", &VictoryLoopState::retryTxt)
        .field("continueTxt", &VictoryLoopState::continueTxt)
        .field("scoreTxt", &VictoryLoopState::scoreTxt)
        .field("rating", &VictoryLoopState::rating)
        .field("selectingRetry", &VictoryLoopState::selectingRetry)
        .field("canPlayHey", &VictoryLoopState::canPlayHey)
        .field("accuracy", &VictoryLoopState::accuracy)
        .field("accuracyTxt", &VictoryLoopState::accuracyTxt)
        .field("camHUD", &VictoryLoopState::camHUD)
        .field("isEnding", &VictoryLoopState::isEnding)
        .method("create", &VictoryLoopState::create)
        .method("endBullshit", &VictoryLoopState::endBullshit)
        .method("beatHit", &VictoryLoopState::beatHit)
        .method("update", &VictoryLoopState::update);
}
