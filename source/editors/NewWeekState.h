#pragma once

#include "engine/ui/FlxUIButton.h"
#include "engine/ui/FlxUIInputText.h"
#include "runtime/Record.h"
#include "source/editors/ContentWizard.h"

// The week wizard: the week's title art copied under the position the new week takes, and the
// week appended to the week list in the list's own layout, with the songs chosen in the picker.
class NewWeekState : public ContentWizard {
    RT_CLASS(NewWeekState)
  public:
    static constexpr const char* artFolder = "assets/images/campaign-ui-week";
    // What both art slots hold until a file is picked.
    static constexpr const char* unpicked = "lol";

    static rt::Ref<rt::Record> epicFiles;

    rt::Ref<FlxUIInputText> likeText;
    rt::Ref<FlxUIInputText> nameText;
    rt::Ref<FlxUIInputText> dadText;
    rt::Ref<FlxUIInputText> bfText;
    rt::Ref<FlxUIInputText> gfText;
    rt::Ref<FlxUIButton> mainPngButton;
    rt::Ref<FlxUIButton> mainXmlButton;
    rt::Ref<FlxButton> selectSongsButton;

    void create() override;
    void writeCharacters() override;

  private:
    // The picked art path of a slot; "" while it is unpicked.
    static std::string picked(const char* slot);
    void selectSongs();
    // Appends the week to the list in its layout; the list must hold the arrays it appends to.
    void appendWeek(rt::Value& list) const;
};
