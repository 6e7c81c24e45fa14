#pragma once

#include "engine/audio/FlxSound.h"
#include "engine/audio/Sound.h"
#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedGroup.h"
#include "runtime/Array.h"
#include "runtime/ListOf.h"
#include "source/core/ArtPreload.h"
#include "source/menus/FreeplayLayout.h"
#include "source/menus/Record.h"
#include "source/menus/SongInfoPanel.h"
#include "source/rules/MusicBeatState.h"

#include <optional>
#include <string>
#include <vector>

class SongMetadata;

// Free play: the songs of one category with their difficulty, personal best, record and info
// panel; accept starts the song. As the sound test it plays a song's tracks in the menu instead.
class FreeplayState : public MusicBeatState {
    RT_CLASS(FreeplayState)
  public:
    static constexpr double musicTarget = 0.7;
    static constexpr double resyncWindow = 20;
    static constexpr const char* missingChart =
        "UH OH SONG IN SPECIFIED DIFFICULTY DOESN'T EXIST\nUSING DEFAULT DIFFICULTY";

    // The chosen category's songs: records, or bare names, which are read as records.
    static rt::Ref<rt::Array> currentSongList;
    static bool soundTest;

    explicit FreeplayState(TransitionData* transIn = nullptr, TransitionData* transOut = nullptr)
        : MusicBeatState(transIn, transOut) {}

    rt::Ref<FlxSound> vocals;
    rt::Ref<rt::Array> songs = rt::make<rt::Array>(); // SongMetadata, the listed songs
    rt::ListOf<std::string> bgs;
    rt::Ref<FlxText> selector;
    int32_t curSelected = 0;
    int32_t curDifficulty = 1;
    rt::Value soundTestSong;
    rt::Ref<FlxText> scoreText;
    rt::Ref<FlxText> diffText;
    int32_t lerpScore = 0;
    int32_t intendedScore = 0;
    double intendedAccuracy = 0;
    int32_t lerpAccuracy = 0;
    rt::Ref<FlxSprite> bg;
    rt::ListOf<std::string> bgInfo, bgDir, bgNames, categoryBG, categoriesNames;
    // One HealthIcon per listed song.
    rt::Ref<rt::Array> iconArray = rt::make<rt::Array>();
    rt::Ref<rt::Array> isPixelIcon = rt::make<rt::Array>();
    bool usingCategoryScreen = false;
    bool nightcoreMode = false;
    bool daycoreMode = false;
    rt::Ref<FlxTypedGroup> grpSongs;
    bool curPlaying = false;
    rt::Value charJson;
    rt::Value iconJson;
    rt::Ref<Record> record;
    rt::Ref<Record> recordPixel;
    rt::Ref<FlxSprite> curOverlay;
    rt::Ref<SongInfoPanel> infoPanel;
    // Why the chosen song could not start (its chart cannot be read); empty otherwise.
    rt::Ref<FlxText> messageText;

    void create() override;
    void update(double elapsed) override;
    void stepHit() override;
    void changeSelection(int32_t change = 0);
    void changeDiff(int32_t change = 0);
    void resyncVocals();

  private:
    rt::Ref<Sound> scrollSound_;
    SongMetadata* selected() const;
    // The character's `colors`, from the character list, else the icon-only list; none when it is
    // in neither.
    std::optional<std::vector<std::string>> colorsOf(const std::string& character) const;
    void addBackground();
    void addSongLines(const FreeplayLayout::Layout& layout);
    void addScoreLines(const FreeplayLayout::Layout& layout);
    void addRecord();
    // Every listed week's record art, so a selection change finds it decoded.
    void preloadRecordArt();
    ArtPreload recordArt_;
    void addKeyHints();
    void addMessage();
    // Icons stand still with their rows: only those near the last placed and the new selection
    // change, so a move costs the window, not the list.
    void placeIcons();
    int32_t iconsAround_ = 0;
    bool iconsShown_ = true;
    // Nothing listed: the category menu, whose songs the player can choose, else BACK's screen.
    void leaveEmpty();
    // The chart, or none with the reason logged and shown: the menu stays.
    std::optional<rt::Value> loadChart(const std::string& chart, const std::string& folder);
    void readScores();
    void startSong();
    void playSoundTest();
    void leave();
    bool style_ = false;
};
