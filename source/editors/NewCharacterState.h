#pragma once

#include "engine/ui/FlxUIInputText.h"
#include "engine/ui/FlxUINumericStepper.h"
#include "runtime/Record.h"
#include "source/editors/ContentWizard.h"

// The character wizard: the new character's sheets and icons copied into its own folder under
// fixed names, and its entry added to the character list.
class NewCharacterState : public ContentWizard {
    RT_CLASS(NewCharacterState)
  public:
    static constexpr const char* folder = "assets/images/custom_chars/";
    static constexpr const char* slots[] = {"charpng",  "charxml",  "deadpng", "deadxml",
                                            "crazypng", "crazyxml", "icons"};

    rt::Ref<FlxUIInputText> nameText;
    rt::Ref<FlxButton> mainPngButton;
    rt::Ref<FlxButton> mainXmlButton;
    rt::Ref<FlxButton> deadPngButton;
    rt::Ref<FlxButton> deadXmlButton;
    rt::Ref<FlxButton> crazyPngButton;
    rt::Ref<FlxButton> crazyXmlButton;
    rt::Ref<FlxButton> iconButton;
    rt::Ref<FlxUIInputText> likeText;
    rt::Ref<FlxUINumericStepper> iconAlive;
    rt::Ref<FlxUINumericStepper> iconDead;
    rt::Ref<FlxUINumericStepper> iconPoison;
    rt::Ref<rt::Record> epicFiles;
    rt::Ref<FlxUIInputText> colorsText;

    void create() override;
    void writeCharacters() override;
    // The main atlas's name in the folder: "char.xml" for a pick ending in xml (any case), else
    // "char.txt".
    static std::string mainAtlasName(const std::string& pick);

  private:
    rt::Ref<FlxButton> slotPicker(int row, const std::string& label, const char* slot,
                                  const FileDialog::Filter& filter);
    rt::Ref<FlxUINumericStepper> iconStepper(int row, const std::string& caption, double value);
    std::string picked(const char* slot) const;
    rt::Value entry() const;
};
