#pragma once

#include "engine/audio/FlxSound.h"
#include "engine/audio/Sound.h"
#include "engine/fx/FlxTimer.h"
#include "engine/render/BitmapData.h"
#include "engine/scene/FlxBar.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedGroup.h"
#include "runtime/Array.h"
#include "runtime/StringMap.h"
#include "script/InterpEx.h"
#include "source/core/Signal.h"
#include "source/play/Character.h"
#include "source/play/FirstUseText.h"
#include "source/play/HealthIcon.h"
#include "source/play/Note.h"
#include "source/play/NoteSchedule.h"
#include "source/play/ScriptCost.h"
#include "source/play/SetupRules.h"
#include "source/play/TypedRef.h"
#include "source/rules/MusicBeatState.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// The song-playing state. Its statics are the hand-off record between the menus, the editors and
// the play state; its fields are the record that the gameplay shares. The set-up, the heads-up
// display and the character switching live in their own source files.
class PlayState : public MusicBeatState {
    RT_CLASS(PlayState)
  public:
    explicit PlayState(TransitionData* transIn = nullptr, TransitionData* transOut = nullptr);

    static constexpr const char* presencePath = "assets/discord/presence/play.txt";
    static constexpr const char* fontPath = "assets/fonts/vcr.ttf";
    static constexpr const char* healthBarPath = "assets/images/healthBar.png";
    static constexpr const char* judgementListPath = "assets/data/judgements.txt";
    static constexpr const char* stageListPath = "assets/images/custom_stages/custom_stages.json";
    static constexpr const char* stageFolder = "assets/images/custom_stages/";

    static FirstUseText customPrecence;
    static std::string curStage;
    // The played chart (PlayedChart::song), under the name scripts know.
    static rt::Value& SONG;
    static bool isStoryMode;
    static int32_t storyWeek;
    static TypedRef<rt::Array> storyPlaylist;
    static int32_t storyDifficulty;
    static int32_t defaultPlaylistLength;
    static int32_t campaignScoreDef;
    static bool ss;
    static TypedRef<FlxObject> prevCamFollow;
    static int32_t misses;
    static int32_t shits;
    static int32_t bads;
    static int32_t goods;
    static int32_t sicks;
    static bool duoMode;
    static double oldx;
    static double oldy;
    static int32_t campaignScore;
    static double campaignAccuracy;
    static double daPixelZoom;
    static double healthLossMultiplier;
    static double healthGainMultiplier;
    static bool opponentPlayer;

    TypedRef<FlxSound> vocals;
    bool oldMode = false;
    TypedRef<Character> dad;
    TypedRef<Character> gf;
    TypedRef<Character> boyfriend;
    TypedRef<FlxTypedGroup> notes;
    TypedRef<rt::Array> unspawnNotes = rt::make<rt::Array>();
    TypedRef<FlxSprite> strumLine;
    int32_t curSection = 0;
    double totalNotesHit = 0;
    int32_t totalPlayed = 0;
    double totalNotesHitDefault = 0;
    TypedRef<FlxObject> camFollow;
    std::string player1Icon;
    std::string player2Icon;
    double accuracy = 0;
    double accuracyDefault = 0;
    TypedRef<FlxBar> songPosBar;
    TypedRef<FlxSprite> songPosBG;
    double songPositionBar = 0;
    double songLength = 0;
    int32_t songScoreDef = 0;
    int32_t nps = 0;
    TypedRef<FlxText> currentTimingShown;
    std::string playingAsRpc;
    TypedRef<FlxTypedGroup> strumLineNotes;
    TypedRef<FlxTypedGroup> playerStrums;
    TypedRef<FlxTypedGroup> enemyStrums;
    TypedRef<FlxTypedGroup> playerComboBreak;
    TypedRef<FlxTypedGroup> enemyComboBreak;
    int32_t shitBreakColor = int32_t(0xFF175DB3);
    int32_t wayoffBreakColor = int32_t(0xFFAF0000);
    int32_t missBreakColor = int32_t(0xFFDD0A93);
    bool camZooming = false;
    std::string curSong;
    TypedRef<rt::Array> strumming2 = laneFlags(4);
    TypedRef<rt::Array> strumming1 = laneFlags(4);
    int32_t gfSpeed = 1;
    double health = 1;
    int32_t combo = 0;
    TypedRef<FlxSprite> healthBarBG;
    TypedRef<FlxBar> healthBar;
    bool barShowingPoison = false;
    bool pixelUI = false;
    std::string storyDifficultyText;
    std::string iconRPC;
    std::string detailsText;
    std::string detailsPausedText;
    bool generatedMusic = false;
    bool startingSong = false;
    TypedRef<HealthIcon> iconP1;
    TypedRef<HealthIcon> iconP2;
    TypedRef<FlxCamera> camHUD;
    TypedRef<FlxCamera> camGame;
    // The dialogue box is a sprite group of its own class, built by name.
    TypedRef<FlxBasic> doof;
    bool talking = true;
    int32_t songScore = 0;
    int32_t trueScore = 0;
    TypedRef<FlxText> scoreTxt;
    TypedRef<FlxText> healthTxt;
    TypedRef<FlxText> accuracyTxt;
    TypedRef<FlxText> difficTxt;
    double defaultCamZoom = 1.05;
    TypedRef<FlxTypedGroup> grpNoteSplashes;
    TypedRef<rt::Array> bfoffset = origin();
    TypedRef<rt::Array> gfoffset = origin();
    TypedRef<rt::Array> dadoffset = origin();
    bool inCutscene = false;
    bool alwaysDoCutscenes = false;
    bool fullComboMode = false;
    bool perfectMode = false;
    bool practiceMode = false;
    bool poisonExr = false;
    bool poisonPlus = false;
    bool beingPoisioned = false;
    int32_t poisonTimes = 0;
    bool flippedNotes = false;
    double noteSpeed = 0.45;
    bool practiceDied = false;
    TypedRef<HealthIcon> practiceDieIcon;
    TypedRef<FlxTimer> regenTimer;
    TypedRef<FlxTimer> sickFastTimer;
    bool accelNotes = false;
    double notesHit = 0;
    int32_t notesPassing = 0;
    bool vnshNotes = false;
    bool invsNotes = false;
    bool snakeNotes = false;
    double snekNumber = 0;
    bool drunkNotes = false;
    TypedRef<FlxTimer> alcholTimer;
    TypedRef<rt::Array> notesHitArray = rt::make<rt::Array>();
    double alcholNumber = 0;
    bool inALoop = false;
    bool useVictoryScreen = true;
    bool demoMode = false;
    bool downscroll = false;
    bool luaRegistered = false;
    int32_t currentFrames = 0;
    bool supLove = false;
    double loveMultiplier = 0;
    double poisonMultiplier = 0;
    bool goodCombo = false;
    TypedRef<Signal> player1GoodHitSignal;
    TypedRef<Signal> player2GoodHitSignal;
    TypedRef<rt::Array> judgementList = rt::make<rt::Array>();
    std::string preferredJudgement;
    double drainBy = 0.005;
    bool snapToStrumline = false;
    double oldStrumlineX = 0;
    TypedRef<rt::StringMap> hscriptStates = rt::make<rt::StringMap>();
    TypedRef<script::InterpEx> exInterp = rt::make<script::InterpEx>();
    TypedRef<rt::StringMap> haxeSprites = rt::make<rt::StringMap>();
    bool useCustomInput = false;
    bool showMisses = false;
    bool nightcoreMode = false;
    bool daycoreMode = false;
    bool useSongBar = true;
    TypedRef<FlxText> songName;
    rt::Value uiSmelly;
    TypedRef<FlxTimer> startTimer;
    bool perfectModeOld = false;
    int32_t previousFrameTime = 0;
    int32_t lastReportedPlayheadPosition = 0;
    double songTime = 0;
    int32_t debugNum = 0;
    double defaultNoteWidth = 0;
    bool paused = false;
    bool startedCountdown = false;
    bool canPause = true;
    bool endingSong = false;
    double timeShown = 0; // in 60ths of a second
    int32_t mashing = 0;
    int32_t mashViolations = 0;

    void create() override;
    // Replaces the character of a slot ("boyfriend", "dad" or "gf") by a new one drawn on top,
    // with a new health icon for the player's and the opponent's slots.
    void switchCharacter(const std::string& character, const std::string& slot);
    // The same, keeping the old character's place in the drawing order and its health icon.
    void swapChar(const std::string& slot, const std::string& character);

    // Input, judging, hits and misses, and the end of the song (PlayStateInput.cpp,
    // PlayStateJudging.cpp, PlayStateHits.cpp, PlayStateEnd.cpp). Notes are read by field name.
    // The frame's key passes of the players who play.
    void playerInput();
    // Takes a note out of play: killed, out of the group, destroyed. A note can reach here twice in
    // one frame (played, then leaving); the second time does nothing.
    void removeNote(Note& note);
    void keyShit(bool playerOne = true);
    void badNoteCheck(bool playerOne = true);
    void popUpScore(double strumtime, FlxSprite* daNote, bool playerOne = true, bool forcedMiss = false);
    void updateAccuracy();
    void comboBreak(int32_t direction, bool playerOne = true, const std::string& rating = "miss");
    void goodNoteHit(FlxSprite* note, bool playerOne = true);
    void noteMiss(int32_t direction = 1, bool playerOne = true, FlxSprite* note = nullptr);
    void endSong();
    void endForReal();
    static void reflectJudging(rt::ClassBuilder<PlayState>& b);

    // Sub-state hooks, the camera punch and the presence a script asks for (PlayStateSubstates.cpp).
    static constexpr const char* pausePresencePath = "assets/discord/presence/playpause.txt";
    static constexpr const char* pausePresenceFallback = "Paused - ";
    // Read afresh on every pause; a pack without the file gets the fallback, with one log line.
    static std::string pausePresenceText();
    // While paused, the pause and game-over screens freeze the song and give player one the solo keys.
    void openSubState(FlxSubState* sub) override;
    void closeSubState() override;
    // A one-beat elastic zoom of the game camera to 1.3.
    void tweenCamIn();
    void updatePrecence();
    // A countdown timer exists and has not finished.
    bool countdownRunning() const;

    // Play-state scripts: loaded under a name into hscriptStates with the play state's interface
    // bound, then called and read by name (PlayStateScripts.cpp, PlayStateScriptInterface.cpp).
    void makeHaxeState(const std::string& name, const std::string& path, const std::string& file);
    void makeHaxeExState(const std::string& name, const std::string& path, const std::string& file);
    void callHscript(const std::string& function, const std::vector<rt::Value>& args,
                     const std::string& name);
    void callAllHScript(const std::string& function, const std::vector<rt::Value>& args);
    void setHaxeVar(const std::string& variable, const rt::Value& value, const std::string& name);
    rt::Value getHaxeVar(const std::string& variable, const std::string& name);
    void setAllHaxeVar(const std::string& variable, const rt::Value& value);
    // Drops the scripts and the box's callback, which hold the play state.
    void destroy() override;
    // What a script's destroy() does: the play state while it is the game's state stays (one line
    // naming the script; destroying it would leave a frozen screen), any other is destroyed.
    void destroyFromScript();
    // A character by name, else the strum arrow at the index the name reads as; null past the end.
    rt::Value getHaxeActor(const std::string& name);
    rt::Value instanceExClass(const std::string& className, const std::vector<rt::Value>& args);
    // The sprite goes on top, below the characters the BEHIND_* bits name (taken out and re-added).
    void addSprite(FlxBasic* sprite, int32_t position);
    // Takes the sprite out, leaving its slot empty.
    void removeSprite(FlxBasic* sprite);
    void setDefaultZoom(double zoom);
    void scaleChar(const std::string& slot, double factor);
    // Intros (PlayStateCutscenes.cpp): a black cover fades, then the box shows, or the countdown
    // (start) or the song's end (not start) follows; a scripted cutscene runs by the cutscene list.
    void schoolIntro(FlxBasic* box, bool start = true);
    void customIntro(FlxBasic* box);
    static constexpr const char* cutsceneListPath = "assets/images/custom_cutscenes/cutscenes.json";
    static constexpr const char* cutsceneFolder = "assets/images/custom_cutscenes/";

    // Plans every note of the chart and the voices; unspawnNotes gets the first notes built, in
    // time order, and the rest are built as they come near (see buildAhead).
    void generateSong(const rt::Value& song);
    // Notes not yet in play: the built ones waiting in unspawnNotes and the planned ones after them.
    int32_t notesToCome() const;
    int32_t sortByShit(Note* a, Note* b) const;
    // One side's receptors: 1 the player's, any other value the opponent's.
    void generateStaticArrows(int32_t player);
    // Builds the strum lines and arms the countdown; a second call is ignored.
    void startCountdown();
    void videoIntro(const rt::Value& video);
    void startSong();
    // A song's instrumental or voices, or null (one log line with the reason, then `without`) when
    // the file is missing, cannot be decoded or holds no sound: the song plays on silent.
    static rt::Ref<Sound> songTrack(const std::string& path, const std::string& without);
    void resyncVocals();
    void update(double elapsed) override;
    // Keeps an automatically hit receptor lit for the length of the note's hold.
    void sustain2(int32_t lane, FlxSprite* strum, Note* note);
    void stepHit() override;
    void beatHit() override;

  private:
    static rt::Ref<rt::Array> laneFlags(int32_t lanes);
    static rt::Ref<rt::Array> origin();

    // Set-up steps, in the order create runs them.
    void ensureChart();
    void readSpecialNotes();
    void readUiPack();
    void resetCounters();
    void chooseJudgementPack();
    void sendFirstPresence();
    void readOptions();
    void readModifiers();
    void setKeySchemes();
    void makeSplashes();
    // The dialogue file of the song and mood, and its text (the missing-file message without one).
    std::pair<std::string, std::string> findDialogue();
    void buildCharacters();
    void buildDialogueBox(const std::string& dialogue, const std::string& file);
    void runStageScript();
    void startIntro();

    // Heads-up display and cameras.
    void makeCameras();
    void makeStrumGroups();
    void followCamera();
    // range: the song bar's upper bound, 90000 until the music reports its length.
    void makeSongBar(double range = 90000);
    // The length a song bar is built for before the music reports one; the bar is rebuilt once it does.
    static constexpr double lengthlessSong = 69696969; // ms
    static constexpr double songBarMax(double songLength) { return songLength - 1000; }
    void makeHealthBar();
    void makeTexts();
    void makeIcons();
    void assignHudCamera();
    void onHud(FlxBasic* object);
    void placeIcon(HealthIcon& icon) const;
    int32_t opponentBarColor() const;
    int32_t playerBarColor() const;

    // Character placement shared by the set-up and the switching.
    static void shiftBy(FlxObject& object, const rt::Array* shift);
    void standInForGf(Character& character);
    void placeSwitched(Character& character, const std::string& slot);
    rt::Ref<Character> buildForSlot(const std::string& character, const std::string& slot);

    // The mood that picks the dialogue variant, at the start and at the end of a song.
    SetupRules::Mood dialogueMood() const;
    // The song position at the end of the previous frame's key passes: no key event of this frame
    // is judged before it.
    double previousFramePosition_ = 0;
    // goodNoteHit and popUpScore with the song position the hit is judged at: a key event's, or
    // the frame's.
    void goodNoteHitAt(FlxSprite* note, bool playerOne, double judgedAt);
    void popUpScoreAt(double judgedAt, FlxSprite* daNote, bool playerOne, bool forcedMiss);
    void keyPass(bool playerOne, bool releases, const std::array<bool, 4>& keyed,
                 const std::array<double, 4>& keyAges);
    void popUpSprites(const std::string& judgement, double offset);
    // Script bridge helpers.
    script::Interp* scriptNamed(const std::string& name, const std::string& what);
    void bindScriptInterface(script::Interp& in, const std::string& path);
    void fadeCover(FlxTimer& timer, FlxSprite& cover, FlxBasic* box, bool start);
    std::set<std::string> unknownScripts_;
    // Each loaded script's file by name, the file whose call is running (empty between calls), and
    // what their calls cost a frame.
    std::map<std::string, std::string> scriptFiles_;
    std::string runningScript_;
    ScriptCost scriptCost_;
    // A cutscene script that started nothing: after cutsceneIdleLimit seconds with no timer, tween,
    // sound or box of it pending, one line names it and the countdown starts.
    static constexpr double cutsceneIdleLimit = 30;
    bool awaitingCutscene_ = false;
    double cutsceneIdle_ = 0;
    void watchCutscene(double elapsed);
    // Played without an instrumental: the song ends on the musical clock after its last note.
    bool silent_ = false;
    double silentLength_ = 0;

    // Notes, countdown and song start.
    rt::Ref<Note> buildNote(const NoteSchedule::Entry& entry, Note* prev);
    // Notes are built this long before they are due to spawn, so a chart holds its data only until
    // then; a hold's piece stretches its previous piece, which must not yet be on screen.
    static constexpr double buildAhead = 1000;
    static constexpr double spawnWindow = 1500;
    // Builds, in time order, every planned note whose time is before `until` into unspawnNotes; a
    // hold's pieces are made as they come, after its head is built.
    void buildNotesBefore(double until);
    NoteSchedule::Settings planSettings_;
    std::vector<NoteSchedule::Entry> plan_;
    std::vector<int32_t> planOrder_;
    size_t planNext_ = 0;
    // The next piece of each hold whose head is built, with the note it stretches; ordered as the
    // whole chart's notes would be, by time, then chart order, then step.
    struct HoldStep {
        double strumTime;
        int32_t head;
        int64_t k;
        rt::Ref<Note> prev;
        bool operator>(const HoldStep& o) const {
            return std::tie(strumTime, head, k) > std::tie(o.strumTime, o.head, o.k);
        }
    };
    std::priority_queue<HoldStep, std::vector<HoldStep>, std::greater<>> holdSteps_;
    int64_t piecesToCome_ = 0;
    void queueHoldStep(int32_t head, int64_t from, rt::Ref<Note> prev);
    void countdownTick();
    void loadCountdown();
    void showCountdownImage(BitmapData& picture);
    void buildSongPositionBar();
    void presenceWhilePlaying(bool startTimestamp);

    // The frame update, in its order.
    void syncScripts(double elapsed);
    void refreshHud();
    void applyFullComboModifiers();
    void handleDebugKeys();
    void decayIcons(double elapsed);
    void refreshHealthBarColours();
    void placeIconsAndStates();
    void advanceSongPosition(double elapsed);
    void followSection(double elapsed);
    void checkDeath();
    void spawnDueNotes();

    // Note scrolling and automatic play, per live note.
    void scrollNote(Note& note);
    void clipHeldPiece(Note& note, FlxSprite& receptor);
    void playAutomatically(Note& note);
    void leaveScreen(Note& note);
    void startPoison();
    void glowReceptors(const Note& note);
    bool computerPlays(bool playerSide) const;
    void callScripts(const std::string& function, std::vector<rt::Value> args = {});
    void setScriptVar(const std::string& name, const rt::Value& value);
    rt::Value section(int32_t index) const;

    bool countdownBegun_ = false;
    int32_t countdownTicks_ = 0;
    std::vector<rt::Ref<BitmapData>> countdownImages_;
    std::vector<rt::Ref<Sound>> countdownSounds_;
    double snakePhase_ = 0;
    double camStartX_ = 0;
    double camStartY_ = 0;
    int32_t noteAmount_ = 4;
};
