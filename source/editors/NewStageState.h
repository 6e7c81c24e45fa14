#pragma once

#include "engine/ui/FlxUIInputText.h"
#include "runtime/Array.h"
#include "source/editors/ContentWizard.h"

// The stage wizard: the picked files copied under their own names into the stage's folder, and
// the stage registered in the stage list with its base stage.
class NewStageState : public ContentWizard {
    RT_CLASS(NewStageState)
  public:
    static constexpr const char* folder = "assets/images/custom_stages/";
    static constexpr const char* listPath = "assets/images/custom_stages/custom_stages.json";

    rt::Ref<FlxUIInputText> nameText;
    rt::Ref<FlxButton> mainPngButton;
    rt::Ref<FlxUIInputText> likeText;
    rt::Ref<rt::Array> epicFiles;

    void create() override;
    void writeCharacters() override;
};
