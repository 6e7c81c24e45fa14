// The end of a song: its end dialogue, its records, and where the game goes next.
#include "engine/audio/FlxSound.h"
#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxTransitionableState.h"
#include "engine/save/FlxSave.h"
#include "engine/scene/FlxCamera.h"
#include "runtime/Log.h"
#include "source/core/DiscordClient.h"
#include "source/core/MenuSkin.h"
#include "source/core/OptionalContent.h"
#include "source/core/QTBAssets.h"
#include "source/core/StateByName.h"
#include "source/core/TitleSoundExt.h"
#include "source/input/Controls.h"
#include "source/input/PlayerSettings.h"
#include "source/play/ByName.h"
#include "source/play/DialogueBox.h"
#include "source/play/EndSongRules.h"
#include "source/play/PlayOption.h"
#include "source/play/PlayState.h"
#include "source/play/Ratings.h"
#include "source/play/SetupRules.h"
#include "source/play/VictoryLoopState.h"
#include "source/progress/DifficultyIcons.h"
#include "source/progress/Highscore.h"
#include "source/progress/ModifierState.h"
#include "source/rules/LoadingState.h"
#include "source/rules/LowerCase.h"
#include "source/rules/RuleFlags.h"
#include "source/rules/Song.h"

namespace {

// Gives an empty string for a field that is missing or not text, so callers can build names and
// paths without checking for null.
std::string chartText(const char* field) {
    rt::Value v = PlayState::SONG.get(field);
    return v.isString() ? v.asString() : std::string();
}

// A script may have taken a character away; the results screen then places it at the origin.
rt::Ref<FlxPoint> onScreen(Character* character) {
    return character ? character->getScreenPosition() : FlxPoint::get();
}

FlxSound* music() {
    return FlxG::sound ? FlxG::sound->get_music() : nullptr;
}

} // namespace

// Silences the song, then looks for an end dialogue. With one, the box leads to endForReal when it
// finishes; otherwise endForReal runs directly.
void PlayState::endSong() {
    canPause = false;
    endingSong = true;
    // Only muted here; endForReal stops it when the next song is loaded.
    if (FlxSound* m = music()) m->set_volume(0);
    if (vocals) {
        if (!RuleFlags::option("dontMuteMiss")) vocals->set_volume(0);
        vocals->pause();
    }
    auto file = SetupRules::dialogueFile(
        chartText("player1"), chartText("player2"), lowerCase(chartText("song")),
        SetupRules::moodSuffix(dialogueMood()),
        [](const std::string& path) { return QTBAssets::exists(path); }, "-end");
    // An end dialogue needs its file and either story mode or alwaysDoCutscenes, so freeplay
    // normally skips it.
    if ((!alwaysDoCutscenes && !isStoryMode) || !file) {
        endForReal();
        return;
    }
    auto box = rt::make<DialogueBox>(false, QTBAssets::getText(*file), *file);
    doof = box;
    box->scrollFactor->set(0, 0);
    // Set before the box is shown, so the dialogue has its way on to endForReal from the
    // beginning.
    box->finishThing = ByName::method(*this, "endForReal");
    onHud(box.get());
    schoolIntro(box.get(), false);
}

// Saves the song's record, then chooses the next state. Freeplay leaves at once; story mode adds
// to the week's totals and either ends the week or loads the next song.
void PlayState::endForReal() {
    // Decided once, so the song's record and the week's record follow the same rule.
    bool saves = EndSongRules::savesRecords(demoMode, ModifierState::scoreMultiplier);
    // Accuracy is kept as a percentage here and stored as a fraction, so 95 is saved as 0.95.
    if (saves)
        Highscore::saveScore(chartText("song"), songScore, storyDifficulty, accuracy / 100,
                             Ratings::CalculateFCRating(), PlayOption::get("judge").asInt());
    // Undoes the duo scheme that startCountdown may have set, so the menus get the solo keys.
    if (PlayerSettings::player1 && PlayerSettings::player1->controls)
        PlayerSettings::player1->controls->setKeyboardScheme(KeyboardScheme::Solo(false), true);

    // Calling this also changes the presence, so it is called only when the results screen really
    // comes next. The presence shows this song's accuracy and score even when the screen is given
    // the week's.
    auto results = [this](double shownAccuracy, int32_t shownScore) {
        DiscordClient::changePresence(EndSongRules::presenceDetails(chartText("song"), storyDifficultyText,
                                                                    Ratings::GenerateLetterRank(accuracy)),
                                      rt::Value(SetupRules::presenceState(accuracy, songScore, misses)),
                                      rt::Value(iconRPC), rt::Value(false), rt::Value(),
                                      rt::Value(playingAsRpc));
        rt::Ref<FlxPoint> bf = onScreen(boyfriend.get());
        rt::Ref<FlxPoint> girl = onScreen(gf.get());
        rt::Ref<FlxPoint> opponent = onScreen(dad.get());
        return rt::Ref<FlxState>(rt::make<VictoryLoopState>(bf->x, bf->y, girl->x, girl->y, shownAccuracy,
                                                            shownScore, opponent->x, opponent->y));
    };

    if (!isStoryMode) {
        RT_LOG("WENT BACK TO FREEPLAY??");
        rt::Ref<FlxState> next = useVictoryScreen ? results(accuracy, songScore)
                                                  : StateByName::find("play state", "FreeplayState");
        if (next) LoadingState::loadAndSwitchState(next);
        return;
    }

    // Added before the playlist is checked, so the week's last song is part of the totals.
    campaignScore += songScore;
    campaignScoreDef += songScoreDef;
    campaignAccuracy += accuracy;
    rt::Array& playlist = *storyPlaylist;
    // Read now, because SONG is replaced further down while the name of the finished song is still
    // needed.
    std::string finished = lowerCase(chartText("song"));
    // The song just played is the first entry. Removing it first means the length passed on below
    // counts only the songs still to come.
    if (playlist.size() > 0) playlist.items().erase(playlist.items().begin());

    EndSongRules::Next next = EndSongRules::next(true, playlist.length(), useVictoryScreen);
    if (next != EndSongRules::Next::NextSong) {
        MenuSkin::playMusic("assets/music/freakyMenu" + TitleSoundExt::soundExt, 1);
        // The sum is averaged with the week's starting length, since the playlist has been
        // shortened by now.
        double weekAccuracy = EndSongRules::weekAccuracy(campaignAccuracy, defaultPlaylistLength);
        if (saves) Highscore::saveWeekScore(storyWeek, campaignScore, storyDifficulty, weekAccuracy);
        // Replaces the running sum with the average, which the results screen then receives.
        campaignAccuracy = weekAccuracy;
        rt::Ref<FlxState> state;
        if (next == EndSongRules::Next::Results) {
            state = results(campaignAccuracy, campaignScore);
        } else {
            transIn = FlxTransitionableState::defaultTransIn;
            transOut = FlxTransitionableState::defaultTransOut;
            state = StateByName::find("play state", "StoryMenuState");
        }
        if (state) LoadingState::loadAndSwitchState(state);
        // Writes the save out now that the week's record, if there is one, has been stored.
        if (FlxG::save) FlxG::save->flush();
        return;
    }

    std::string ending = DifficultyIcons::getEndingFP(storyDifficulty);
    std::string nextName = playlist.at(0).toString();
    std::string nextLower = lowerCase(nextName);
    RT_LOG("LOADING NEXT SONG");
    RT_LOG(nextLower + ending);
    // Ends this song in darkness: a black sprite three screens wide and high covers the view, the
    // HUD is hidden and a sound plays.
    if (finished == "eggnog") {
        auto blackShit = rt::make<FlxSprite>(-FlxG::width * FlxG::camera->get_zoom(),
                                             -FlxG::height * FlxG::camera->get_zoom());
        blackShit->makeGraphic(FlxG::width * 3, FlxG::height * 3, int32_t(0xFF000000));
        blackShit->scrollFactor->set(0, 0);
        add(blackShit.get());
        if (camHUD) camHUD->visible = false;
        OptionalContent::playSound("assets/sounds/Lights_Shut_off" + TitleSoundExt::soundExt, 1);
    }
    // Skips both transitions and hands on the camera's follow point, so the next song can pick up
    // the view where this one left it.
    if (finished == "senpai") {
        FlxTransitionableState::skipNextTransIn = true;
        FlxTransitionableState::skipNextTransOut = true;
        prevCamFollow = camFollow;
    }
    // Replaced before the new PlayState is made. From here on chartText reads the next song.
    SONG = Song::loadFromJson(
        EndSongRules::nextChart(nextLower, ending,
                                [](const std::string& path) { return QTBAssets::exists(path); }),
        nextName);
    // endSong only muted the music, so it has to be stopped before the next song loads.
    if (FlxSound* m = music()) m->stop();
    LoadingState::loadAndSwitchState(new PlayState());
}
