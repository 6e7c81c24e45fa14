#pragma once

#include "runtime/Array.h"
#include "source/core/ArtPreload.h"
#include "source/rules/MusicBeatState.h"

#include <string>
#include <vector>

class FlxSprite;

// The first screen: starts the game's services (presence, plugin scripts, difficulty table,
// modifiers, save slot, players, score records), then a second later the title scene with its
// beat-timed intro; Enter skips the intro, then confirms and leads to the main menu.
class TitleState : public MusicBeatState {
    RT_CLASS(TitleState)
  public:
    static constexpr const char* presencePath = "assets/discord/presence/discord";
    static constexpr const char* bgSkinPath = "assets/data/bgTitle";
    static constexpr const char* logoSkinPath = "assets/data/logoTitle";
    static constexpr const char* gfSkinPath = "assets/data/gfTitle";
    static constexpr const char* introTextPath = "assets/data/introText.txt";
    static constexpr const char* creatorsPath = "assets/data/creators.txt";
    static constexpr const char* gameInfoPath = "assets/data/gameInfo.json";
    // The screen the confirm leads to, found by name.
    static constexpr const char* mainMenu = "MainMenuState";

    // True from the end of the process's first startIntro: later visits skip the intro.
    static bool initialized;
    // Not read by the game; scripts may use it.
    static bool firstTime;
    // The presence texts by screen (intro, mainmenu, freeplay), read on first use so that a
    // missing file reaches the error report instead of failing before the game starts.
    static rt::Value get_discordStuff();
    static rt::Value set_discordStuff(const rt::Value& texts);
    // Exit listeners added for the presence shutdown: one per process, however many visits.
    static int32_t presenceExitHooks;

    explicit TitleState(TransitionData* transIn = nullptr, TransitionData* transOut = nullptr);

    rt::Ref<FlxSprite> blackScreen;
    // Drawn: the black backdrop and the intro lines. textGroup lists the lines shown now.
    rt::Ref<FlxTypedGroup> credGroup;
    rt::Ref<FlxTypedGroup> textGroup;
    rt::Ref<FlxSprite> plmSpr;
    int32_t shownWacky = -1;
    rt::Ref<rt::Array> curWacky = rt::make<rt::Array>();
    int32_t wackyEndBeat = 0;
    rt::Ref<rt::Array> coolDudes = rt::make<rt::Array>();
    rt::Value gfTitle;
    rt::Value logoTitle;
    rt::Value bgTitle;
    rt::Ref<FlxSprite> logoBl;
    rt::Ref<FlxSprite> gfDance;
    bool danceLeft = false;
    rt::Ref<FlxSprite> titleText;
    rt::Ref<FlxSprite> titleBg;
    bool transitioning = false;
    bool skippedIntro = false;

    void update(double elapsed) override;
    void create() override;
    void beatHit() override;
    // Builds the scene; the one-second timer of create calls it.
    void startIntro();
    // The entries of the intro text: one per line, split at "--".
    rt::Ref<rt::Array> getIntroTextShit() const;
    static std::vector<std::vector<std::string>> introEntries(const std::string& text);
    void skipIntro();
    void createCoolText(const std::vector<std::string>& lines);
    void addMoreText(const std::string& text);
    void deleteCoolText();
    // Until then beats and Enter find no scene to act on.
    bool get_introStarted() const { return introStarted_; }

  private:
    void setDefaultTransitions();
    void startMenuMusic();
    void buildBackground();
    void buildLogo();
    void buildDancer();
    void buildPrompt();
    void buildTextLayer();
    void danceOnBeat();
    void playIntroBeat();
    void confirm();
    bool enterPressed() const;
    void addLine(const std::string& text, int32_t place);
    // The game's name lines, read on the first beat that shows one rather than on every such beat.
    std::string gameName(const char* key);

    bool introStarted_ = false;
    // The scene's sheets, decoded off the main thread while the intro waits, so building the scene
    // freezes no frame.
    ArtPreload sheets_;
    rt::Value gameInfo_;
};
