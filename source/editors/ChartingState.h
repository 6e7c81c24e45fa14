#pragma once

#include "engine/audio/FlxSound.h"
#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedGroup.h"
#include "engine/ui/FlxUICheckBox.h"
#include "engine/ui/FlxUIInputText.h"
#include "engine/ui/FlxUINumericStepper.h"
#include "engine/ui/FlxUITabMenu.h"
#include "source/play/HealthIcon.h"
#include "source/rules/MusicBeatState.h"

#include <cstdint>
#include <string>

class EdtNote;

// The chart editor: one section of the chart at a time as a grid of 8 columns by 16 steps, where
// clicks place, remove and select notes while the song plays under it, with tabs for the song,
// the section, the selected note and the characters, test play, save and autosave. It edits the
// play state's current chart in place.
class ChartingState : public MusicBeatState {
    RT_CLASS(ChartingState)
  public:
    explicit ChartingState(TransitionData* transIn = nullptr, TransitionData* transOut = nullptr)
        : MusicBeatState(transIn, transOut) {}

    // The section to reopen after a test play.
    static int32_t lastSection;
    // What the next opening's chart comes from, for its log lines ("autosave", a chart file);
    // the opening takes it.
    static std::string chartSource;

    rt::Ref<FlxUITabMenu> UI_box;
    int32_t curSection = 0;
    rt::Ref<FlxText> bpmTxt;
    rt::Ref<FlxSprite> strumLine;
    rt::Ref<FlxText> noteTypeText;
    int32_t GRID_SIZE = 40;
    rt::Ref<FlxSprite> dummyArrow;
    rt::Ref<FlxTypedGroup> curRenderedNotes;
    rt::Ref<FlxTypedGroup> curRenderedSustains;
    rt::Ref<FlxSprite> gridBG;
    rt::Value _song;
    int32_t noteType = 0;
    rt::Ref<FlxUIInputText> typingShit;
    rt::Ref<FlxUIInputText> player1TextField, player2TextField, gfTextField, cutsceneTextField, uiTextField,
        stageTextField;
    rt::Ref<FlxUICheckBox> isAltNoteCheck;
    rt::Ref<FlxText> playerText, gfText, enemyText, stageText, uiText, cutsceneText;
    rt::Ref<FlxText> coolText = rt::make<FlxText>(0, 0, 0, "", 16);
    rt::Value curSelectedNote;
    double tempBpm = 0;
    rt::Ref<FlxSound> vocals;
    rt::Ref<HealthIcon> leftIcon, rightIcon;
    bool useLiftNote = false;
    rt::Ref<FlxUINumericStepper> stepperLength, stepperAltAnim;
    rt::Ref<FlxUICheckBox> check_mustHitSection, check_changeBPM;
    rt::Ref<FlxUINumericStepper> stepperSectionBPM;
    rt::Ref<FlxUINumericStepper> stepperSusLength, stepperAltNote;
    // Why the last save or editing step failed, under the tab panel; empty until one fails.
    rt::Ref<FlxText> messageText;

    void create() override;
    void update(double elapsed) override;
    void getEvent(const std::string& id, rt::Object* sender, rt::Value data, rt::Value params) override;

    // Grid and notes.
    double getYfromStrum(double strumTime) const;
    double getStrumTime(double yPos) const;
    double sectionStartTime() const;
    int32_t recalculateSteps();
    void addSection(int32_t lengthInSteps = 16);
    void changeSection(int32_t sec = 0, bool updateMusic = true);
    void addNote();
    void deleteNote(EdtNote* note);
    void selectNote(EdtNote* note);
    void updateGrid();
    void updateHeads();
    rt::Ref<rt::Array> getNotes() const;

    // Tabs.
    void copySection(int32_t distance = 1);
    void clearSection();
    void swapSection();
    void resetSection(bool songBeginning = false);
    void changeKeyType(int32_t change);
    void changeNoteSustain(double value);
    void updateNoteUI();
    void updateSectionUI();

    // Files and audio.
    void saveLevel();
    void autosaveSong();
    void loadAutosave();
    void loadJson(const std::string& song);
    void loadSong(const std::string& daSong);

  private:
    // A failure the author must see: logged, and shown under the tab panel.
    void tell(const std::string& what);
    // One frame of the editor: what update runs inside its guard.
    void frame(double elapsed);
    rt::Record& song() const { return *_song.asRecord(); }
    rt::Value section() const;
    rt::Array* sectionNotes() const;
    int32_t sectionLength() const;
    bool voicesOn() const;
    void pauseAudio();
    void followVoices();
    void moveMusic(double ms);
    void clickNotes();
    void placeCursor();
    bool overActiveRows() const;
    void editingKeys(double elapsed);
    void copyFieldsIntoChart();
    void testPlay();
    void drawEntry(const rt::Value& entry, size_t index, double start, double stepCrochet);
    void undrawable(size_t index, const std::string& why);
    void addSongUI();
    void addSectionUI();
    void addNoteUI();
    void addCharUI();

    rt::Ref<FlxUINumericStepper> copyDistance_;
    // What the chart came from, for the lines about its parts.
    std::string source_;
};
