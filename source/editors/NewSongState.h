#pragma once

#include "engine/scene/FlxTypedGroup.h"
#include "engine/ui/FlxUIButton.h"
#include "engine/ui/FlxUICheckBox.h"
#include "engine/ui/FlxUIInputText.h"
#include "runtime/Array.h"
#include "source/editors/ContentWizard.h"

// The song wizard: a chart per difficulty copied with the form's values written into it, the
// instrumental and voices copied under the music folder, and the song added to free play.
class NewSongState : public ContentWizard {
    RT_CLASS(NewSongState)
  public:
    static constexpr const char* dataFolder = "assets/data/";
    static constexpr const char* musicFolder = "assets/music/";

    rt::Ref<FlxUIInputText> nameText;
    rt::Ref<FlxTypedGroup> diffButtons;
    rt::Ref<FlxUIButton> instButton;
    rt::Ref<FlxUIButton> voiceButton;
    rt::Ref<rt::Array> coolDiffFiles = rt::make<rt::Array>();
    rt::Value instPath;
    rt::Value voicePath;
    rt::Ref<FlxUIInputText> p1Text;
    rt::Ref<FlxUIInputText> p2Text;
    rt::Ref<FlxUIInputText> gfText;
    rt::Ref<FlxUICheckBox> isSpooky;
    rt::Ref<FlxUIInputText> stageText;
    rt::Ref<FlxUIInputText> cutsceneText;
    rt::Ref<FlxUIInputText> uiText;
    rt::Ref<FlxUICheckBox> isMoody;
    rt::Ref<FlxUICheckBox> isHey;
    rt::Ref<FlxUIInputText> categoryText;

    void create() override;
    void writeCharacters() override;

  private:
    // One chart picker per difficulty of the table, a row each; the number of rows taken.
    int32_t addDifficultyButtons();
    // The label of a difficulty's chart button, as the form shows it.
    std::string chartLabel(int32_t difficulty) const;
    // The picked chart's root with the form's values set in its song record.
    rt::Value stampedChart(const std::string& pick, const std::string& name) const;
    // The free-play list with the song added to the category the form names, or to a new one;
    // listed tells that the category held it already (and so it is not added twice).
    rt::Value listWithSong(const std::string& name, bool& listed) const;
};
