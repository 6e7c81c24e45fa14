// PlayState.update: scripts, HUD, debug keys, the song clock, the section camera, health, death,
// spawning, note scrolling and input, in that order every frame.
#include "source/play/PlayState.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/core/FlxSubState.h"
#include "engine/fx/FlxRandom.h"
#include "engine/input/FlxKeyboard.h"
#include "engine/save/FlxSave.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxTextBorderStyle.h"
#include "runtime/Log.h"
#include "runtime/NumberText.h"
#include "runtime/Record.h"
#include "source/core/DiscordClient.h"
#include "source/core/StateByName.h"
#include "source/input/Controls.h"
#include "source/play/FrameRates.h"
#include "source/play/GameOverSubstate.h"
#include "source/play/GitarooPause.h"
#include "source/play/PauseSubState.h"
#include "source/play/Ratings.h"
#include "source/play/RecordField.h"
#include "source/play/SectionCamera.h"
#include "source/play/SetupRules.h"
#include "source/rules/Conductor.h"
#include "source/rules/LoadingState.h"
#include "source/rules/RuleFlags.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t keyEnter = 13, keySeven = 55, keyEight = 56, keyNine = 57;

bool justPressed(int32_t key) {
    return FlxG::keys && FlxG::keys->anyJustPressed({key});
}

// Reduces costume and stage variants to the name of their base icon, which is used for the
// presence image. An id not listed is returned unchanged.
std::string iconFamily(const std::string& id) {
    if (id == "bf-car" || id == "bf-christmas" || id == "bf-holding-gf") return "bf";
    if (id == "gf-car" || id == "gf-christmas" || id == "gf-pixel" || id == "gf-tankman") return "gf";
    if (id == "mom-car") return "mom";
    if (id == "monster-christmas") return "monster";
    if (id == "pico-speaker") return "pico";
    return id;
}

// Packs the midpoint and follow offsets into the plain form SectionCamera::target works on.
SectionCamera::Singer singerOf(const Character& c) {
    rt::Ref<FlxPoint> mid = c.getGraphicMidpoint();
    return {{mid->x, mid->y}, double(c.followCamX), double(c.followCamY), c.isCustom};
}

} // namespace

void PlayState::update(double elapsed) {
    // The frame before this one ends here, with every call of its scripts counted.
    scriptCost_.endFrame(elapsed);
    watchCutscene(elapsed);
    perfectModeOld = false;
    if (strumLine) oldStrumlineX = strumLine->x;
    syncScripts(elapsed);

    // currentFrames counts frames up to the saved fpsCap, then the rate is worked out and the
    // count starts again. Hits older than 2000 ms are dropped and half the remainder is the rate
    // per second: 9 hits give floor(4.5), or 4. Without a numeric fpsCap the rate isn't refreshed.
    rt::Value fpsCap = FlxG::save ? FlxG::save->data->get("fpsCap") : rt::Value();
    if (fpsCap.isNumber() && fpsCap.asInt() == currentFrames) {
        double now = FlxG::game ? FlxG::game->ticks : 0;
        auto& hits = notesHitArray->items();
        hits.erase(std::remove_if(hits.begin(), hits.end(),
                                  [now](const rt::Value& t) { return t.asFloat() + 2000 < now; }),
                   hits.end());
        nps = int32_t(std::floor(0.5 * double(hits.size())));
        currentFrames = 0;
    } else {
        ++currentFrames;
    }

    MusicBeatState::update(elapsed);

    // Keeps notes on their receptors when the receptors are moved sideways. The opponent's four
    // receptors come first in strumLineNotes, so a player note in lane 2 looks up member 6. A note
    // with no receptor keeps its x.
    if (snapToStrumline && notes && strumLineNotes) {
        notes->each<Note>([&](Note& note) {
            auto* receptor =
                strumLineNotes->memberAt<FlxSprite>(size_t(note.noteData + (note.mustPress ? 4 : 0)));
            if (!receptor) return;
            note.x = receptor->x;
            // Centres the narrower hold piece in the lane: with a lane width of 100 and a piece
            // width of 40 it moves right by 50 - 20 = 30.
            if (note.isSustainNote) note.x += defaultNoteWidth / 2 - note.width / 2;
        });
        // The combo-break marks follow their receptors too, paired by lane index on each side; a
        // lane lacking either one is skipped.
        for (auto [strums, breaks] : {std::pair{playerStrums.get(), playerComboBreak.get()},
                                      std::pair{enemyStrums.get(), enemyComboBreak.get()}}) {
            if (!strums || !breaks) continue;
            for (size_t lane = 0; lane < strums->members.size(); ++lane)
                if (auto* mark = breaks->memberAt<FlxSprite>(lane))
                    if (auto* receptor = strums->memberAt<FlxSprite>(lane)) mark->x = receptor->x;
        }
    }

    refreshHud();
    // Comes before checkDeath so that a broken combo can end the song in the same frame.
    applyFullComboModifiers();
    handleDebugKeys();
    decayIcons(elapsed);
    refreshHealthBarColours();
    placeIconsAndStates();
    if (justPressed(keyEight) && !RuleFlags::option("danceMode"))
        if (auto tool = StateByName::find("PlayState", "AnimationDebug",
                                          {recordField(SONG, "player2"), recordField(SONG, "player1")}))
            LoadingState::loadAndSwitchState(tool);

    advanceSongPosition(elapsed);
    // Once endingSong is set, the camera, health, death check, spawning and input are all skipped
    // for the frame.
    if (endingSong) return;
    followSection(elapsed);
    // Eases both cameras back after a zoom, the game camera towards defaultCamZoom and the HUD
    // camera towards 1. The elapsed time is passed in to the easing.
    if (camZooming && camGame && camHUD) {
        camGame->set_zoom(FrameRates::easeZoom(camGame->get_zoom(), defaultCamZoom, elapsed));
        camHUD->set_zoom(FrameRates::easeZoom(camHUD->get_zoom(), 1, elapsed));
    }
    if (Controls* controls = get_controls()) {
        // Reset moves health to the losing end, which is 2 when playing as the opponent and 0
        // otherwise, and leaves the rest to checkDeath just below.
        if (controls->RESET()) {
            health = opponentPlayer ? 2 : 0;
            RT_LOG("RESET = True");
        }
        if (controls->CHEAT()) {
            health += 1;
            RT_LOG("User is cheating!");
        }
    }
    checkDeath();
    // Brings health back into range after all of this frame's changes, so the -50 set by a broken
    // combo becomes 0 before the next frame reads it.
    health = std::clamp(health, 0.0, 2.0);
    spawnDueNotes();
    if (generatedMusic && notes) {
        // A note taken out of the group in its own step is not visited again: the group is walked
        // over a copy of its members.
        std::vector<rt::Ref<FlxBasic>> live = notes->members.toVector();
        Note* last = nullptr;
        // The flags are tested at each note's turn and not when the copy is made, because
        // scrolling an earlier note may have taken a later one out of play.
        for (const rt::Ref<FlxBasic>& member : live)
            if (auto* note = dynamic_cast<Note*>(member.get()); note && note->exists && note->alive) {
                scrollNote(*note);
                last = note;
            }
        // The receptors' glow is the same after every note of the frame but for the last note's
        // skin, so it is set once, for that note.
        if (last) glowReceptors(*last);
    }
    // Input comes last, so it works with the notes already spawned and scrolled for this frame.
    playerInput();
}

// The current values go in before the scripts' update runs and are read back after it, so a change
// made by the modchart script wins. Sending them first matters: otherwise the read-back would
// overwrite this frame's values with old ones. Without a modchart state nothing is read back.
void PlayState::syncScripts(double elapsed) {
    setScriptVar("camZooming", rt::Value(camZooming));
    setScriptVar("gfSpeed", rt::Value(gfSpeed));
    setScriptVar("health", rt::Value(health));
    callScripts("update", {rt::Value(elapsed)});
    if (!hscriptStates || !hscriptStates->exists("modchart")) return;
    auto read = [this](const char* name) { return getHaxeVar(name, "modchart"); };
    bool onlyStrums = read("showOnlyStrums").truthy();
    // Visibility is set on every frame from showOnlyStrums, so a value given to these parts
    // elsewhere lasts only until the next update.
    for (FlxBasic* part : {static_cast<FlxBasic*>(healthBarBG.get()), static_cast<FlxBasic*>(healthBar.get()),
                           static_cast<FlxBasic*>(iconP1.get()), static_cast<FlxBasic*>(iconP2.get()),
                           static_cast<FlxBasic*>(scoreTxt.get())})
        if (part) part->visible = !onlyStrums;
    camZooming = read("camZooming").truthy();
    gfSpeed = read("gfSpeed").asInt();
    health = read("health").asFloat();
}

void PlayState::refreshHud() {
    // Health runs from 0 to 2, so times 50 gives a percentage, rounded to the nearest whole: 1.234
    // gives 61.7 and shows 62. Playing as the opponent shows the other side of the bar, 38.
    int32_t shown = rt::floatToInt(std::floor(health * 50 + 0.5));
    if (opponentPlayer) shown = 100 - shown;
    if (healthTxt) {
        healthTxt->set_text("Health:" + std::to_string(shown) + "%");
        // The rest of the style never changes; restyling only on a new colour spares a redraw a frame.
        int32_t colour = shown < 20 && !duoMode ? int32_t(0xFFFF0000) : int32_t(0xFFFFFFFF);
        if (healthTxt->get_color() != colour)
            healthTxt->setFormat(fontPath, 20, colour, rt::Value("right"),
                                 borderStyleValue(FlxTextBorderStyle::OUTLINE), int32_t(0xFF000000), true);
    }
    if (scoreTxt) scoreTxt->set_text(Ratings::CalculateRanking(songScore, songScoreDef, nps, accuracy));
    if (accuracyTxt) accuracyTxt->set_text("Accuracy:" + rt::floatToString(accuracy) + "%");
}

// Sets health far past the losing end, negative for the player and positive for the opponent side,
// and does not end the song itself. checkDeath then applies its usual rules, so duo and practice
// modes still prevent a game over.
void PlayState::applyFullComboModifiers() {
    if ((perfectMode && !Ratings::CalculateFullCombo(5)) ||
        (fullComboMode && !Ratings::CalculateFullCombo(2)) || (goodCombo && !Ratings::CalculateFullCombo(4)))
        health = opponentPlayer ? 50 : -50;
}

void PlayState::handleDebugKeys() {
    // Pausing needs the countdown to have started and canPause to be set. paused has to be true
    // before openSubState, which freezes the song only then. persistentDraw keeps the stage
    // visible under the pause screen while persistentUpdate stops it from moving.
    if (justPressed(keyEnter) && startedCountdown && canPause) {
        persistentUpdate = false;
        persistentDraw = true;
        paused = true;
        double x = boyfriend ? boyfriend->x : 0, y = boyfriend ? boyfriend->y : 0;
        auto pause = rt::make<PauseSubState>(x, y);
        openSubState(pause.get());
    }
    if (justPressed(keySeven) && !RuleFlags::option("danceMode")) {
        DiscordClient::changePresence("Chart Editor", rt::Value(), rt::Value(), rt::Value(true), rt::Value(),
                                      rt::Value());
        if (auto editor = StateByName::find("PlayState", "ChartingState"))
            LoadingState::loadAndSwitchState(editor);
    }
    // oldMode toggles on each press: the first shows the old icon, in its pixel form for a pixel
    // boyfriend, and the next restores the icon of the chart's player1.
    if (justPressed(keyNine) && iconP1) {
        oldMode = !oldMode;
        if (oldMode)
            iconP1->switchAnim(rt::Value(boyfriend && boyfriend->isPixel ? "bf-pixel-old" : "bf-old"));
        else
            iconP1->switchAnim(recordField(SONG, "player1"));
    }
}

// Shrinks or grows each icon from its present width. updateHitbox must follow setGraphicSize,
// because width is refreshed only there and the next frame starts from it.
void PlayState::decayIcons(double elapsed) {
    for (HealthIcon* icon : {iconP1.get(), iconP2.get(), practiceDieIcon.get()}) {
        if (!icon) continue;
        icon->setGraphicSize(FrameRates::iconWidth(icon->width, elapsed));
        icon->updateHitbox();
    }
}

// barShowingPoison remembers which colours the bar has, so it is rebuilt only when poisoning
// starts or ends and not on every frame.
void PlayState::refreshHealthBarColours() {
    if (!healthBar || !dad || !boyfriend) return;
    if (poisonTimes > 0 && !barShowingPoison) {
        healthBar->createFilledBar(opponentPlayer ? dad->poisonColorEnemy : dad->enemyColor,
                                   opponentPlayer ? boyfriend->bfColor : boyfriend->poisonColor);
        barShowingPoison = true;
    } else if (poisonTimes == 0 && barShowingPoison) {
        if (duoMode)
            healthBar->createFilledBar(dad->opponentColor, boyfriend->bfColor);
        else
            healthBar->createFilledBar(opponentPlayer ? dad->opponentColor : dad->enemyColor,
                                       opponentPlayer ? boyfriend->bfColor : boyfriend->playerColor);
        barShowingPoison = false;
    }
}

void PlayState::placeIconsAndStates() {
    if (!healthBar || !iconP1 || !iconP2) return;
    const double percent = healthBar->get_percent();
    const double left = 100 - percent;
    // The bar fills from the right, so the two sides meet at 100 - percent, and each icon reaches
    // 26 pixels across that point. For a bar at x 100, 600 wide and half full, they meet at 400:
    // iconP1 starts at 374, and a 150 wide iconP2 starts at 276 and ends at 426.
    iconP1->x = healthBar->x + healthBar->width * left * 0.01 - 26;
    iconP2->x = healthBar->x + healthBar->width * left * 0.01 - (iconP2->width - 26);

    player1Icon = iconFamily(recordField(SONG, "player1").toString());
    // Later assignments win, so the order matters. State 1 marks the side close to losing, 2 the
    // poisoned side and 3 the side whose rival is close to losing. iconRPC follows whichever
    // character is being played.
    if (percent < 20) {
        iconP1->set_iconState(1);
        iconP2->set_iconState(3);
        iconRPC = player1Icon + "-dead";
    } else {
        iconP1->set_iconState(0);
        iconRPC = player1Icon;
    }
    if (!opponentPlayer && poisonTimes != 0) {
        iconP1->set_iconState(2);
        iconRPC = player1Icon + "-dazed";
    }
    player2Icon = iconFamily(recordField(SONG, "player2").toString());
    if (percent > 80) {
        iconP2->set_iconState(1);
        // The poisoned state set above takes precedence over state 3.
        if (iconP1->get_iconState() != 2) iconP1->set_iconState(3);
        if (opponentPlayer) iconRPC = player2Icon + "-dead";
    } else {
        iconP2->set_iconState(0);
        if (opponentPlayer) iconRPC = player2Icon;
    }
    // Repeats the state set in the first branch, because the else just above has put iconP2 back
    // to 0.
    if (percent < 20) iconP2->set_iconState(3);
    if (poisonTimes != 0 && opponentPlayer) {
        iconP2->set_iconState(2);
        iconRPC = player2Icon + "-dazed";
    }
}

// During the lead-in the clock stands still until the countdown starts, then climbs to 0 and
// starts the song. elapsed is in seconds and the song position in milliseconds.
void PlayState::advanceSongPosition(double elapsed) {
    if (startingSong) {
        if (!startedCountdown) return;
        Conductor::songPosition += elapsed * 1000;
        if (Conductor::songPosition >= 0) startSong();
        return;
    }
    Conductor::songPosition += elapsed * 1000;
    songPositionBar = Conductor::songPosition;
    if (paused) return;
    // In this mode the clock alone ends the song, once it has reached songLength.
    if (silent_ && !endingSong && Conductor::songPosition >= songLength) {
        endSong();
        return;
    }
    int32_t ticks = FlxG::game ? FlxG::game->ticks : 0;
    songTime += ticks - previousFrameTime;
    previousFrameTime = ticks;
    if (Conductor::songPosition != Conductor::lastSongPos) {
        // songTime advances by real ticks and is then averaged with the song position whenever
        // that has changed, which smooths out jumps: 1000 and 1020 give 1010.
        songTime = (songTime + Conductor::songPosition) * 0.5;
        Conductor::lastSongPos = Conductor::songPosition;
    }
}

// Works from the section at the current step. With no such section, or before the music is
// generated, it returns early, so regeneration and drain stop as well as the camera.
void PlayState::followSection(double elapsed) {
    rt::Value current = section(SectionCamera::sectionAt(curStep));
    if (!generatedMusic || !current.isRecord()) return;
    bool mustHit = recordField(current, "mustHitSection").truthy();
    setScriptVar("mustHit", rt::Value(mustHit));
    if (!mustHit && dad && boyfriend && camFollow) {
        SectionCamera::Point at =
            SectionCamera::target(false, singerOf(*dad), singerOf(*boyfriend), curStage);
        camFollow->setPosition(at.x, at.y);
        callScripts("playerTwoTurn");
        if (vocals) vocals->set_volume(1);
    }
    const double percent = healthBar ? healthBar->get_percent() : 50;
    // Uses the same 20 and 80 limits as the icons, from the side being played, and poisoning
    // overrides either text. The result goes into playingAsRpc, which the pause, resume and
    // game-over presence reuse.
    std::string status = (opponentPlayer ? percent > 80 : percent < 20) ? "Dying" : "Playing";
    if (poisonTimes != 0) status = "Being Posioned";
    if (supLove) health += FrameRates::regeneration(loveMultiplier, opponentPlayer, elapsed);
    if (poisonExr) health += FrameRates::drain(poisonMultiplier, opponentPlayer, elapsed);
    playingAsRpc = "Playing as " + (opponentPlayer ? player2Icon : player1Icon) + " | " + status;
    if (mustHit && dad && boyfriend && camFollow) {
        SectionCamera::Point at = SectionCamera::target(true, singerOf(*dad), singerOf(*boyfriend), curStage);
        camFollow->setPosition(at.x, at.y);
        callScripts("playerOneTurn");
    }
}

// The player loses at 0 and the opponent side at 2, both ends included. Duo mode has no death, and
// practice mode only shows its icon the first time and lets the song go on.
void PlayState::checkDeath() {
    bool lost = (health <= 0 && !opponentPlayer) || (health >= 2 && opponentPlayer);
    if (!lost || duoMode) return;
    if (practiceMode) {
        if (!practiceDied) {
            practiceDied = true;
            if (practiceDieIcon) practiceDieIcon->visible = true;
        }
        return;
    }
    if (boyfriend) boyfriend->set_stunned(true);
    persistentUpdate = false;
    persistentDraw = false;
    // Set before openSubState, which checks it to swap the keys and stop any countdown still
    // running.
    paused = true;
    if (vocals) vocals->stop();
    if (FlxSound* music = FlxG::sound->get_music()) music->stop();
    // Loop mode restarts the state at once in place of the game-over screen.
    if (inALoop) {
        FlxG::resetState();
        return;
    }
    // Where the player stands on screen: the game-over screen puts the camera back at the origin.
    rt::Ref<FlxPoint> shown = boyfriend ? boyfriend->getScreenPosition() : FlxPoint::get(0, 0);
    double x = shown->x, y = shown->y;
    // The draw is from 0 to 100, so below 0.1 comes up about once in a thousand deaths.
    if (FlxG::random->floatRange(0, 100, rt::Value()) < 0.1) {
        LoadingState::loadAndSwitchState(rt::make<GitarooPause>());
    } else {
        auto gameOver = rt::make<GameOverSubstate>(x, y);
        openSubState(gameOver.get());
    }
    // Sent after openSubState, which with paused set sends the pause line; in the other order that
    // line would replace this one.
    std::string details = "GAME OVER -- " + recordField(SONG, "song").toString() + " (" +
                          storyDifficultyText + ") " + Ratings::GenerateLetterRank(accuracy);
    DiscordClient::changePresence(details, rt::Value(SetupRules::presenceState(accuracy, songScore, misses)),
                                  rt::Value(iconRPC), rt::Value(false), rt::Value(), rt::Value(playingAsRpc));
}

// Every note that has come within the window enters play this frame, in chart order: a chart
// denser than the frame rate would otherwise fall behind.
void PlayState::spawnDueNotes() {
    if (!notes) return;
    // Builds notes somewhat further ahead than the spawn window, so those the loop below needs are
    // already waiting.
    buildNotesBefore(Conductor::songPosition + spawnWindow + buildAhead);
    auto& waiting = unspawnNotes->items();
    size_t due = 0;
    while (due < waiting.size()) {
        auto* next = waiting[due].as<Note>();
        // Stopping at the first note not yet due is right only while the list is sorted by time.
        // The limit is exclusive: with a window of 1500 and the song at 10000, a note at 11499
        // enters and one at 11500 waits.
        if (!next || next->strumTime - Conductor::songPosition >= spawnWindow) break;
        notes->add(next);
        ++due;
    }
    // The spawned notes are removed in one go, so the remaining list is shifted once and not once
    // per note.
    waiting.erase(waiting.begin(), waiting.begin() + std::ptrdiff_t(due));
}
