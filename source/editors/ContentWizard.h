#pragma once

#include "engine/scene/FlxText.h"
#include "engine/ui/FlxButton.h"
#include "source/rules/MusicBeatState.h"

#include <functional>
#include <string>
#include <vector>

// The frame the four content wizards share: the background, Finish and Cancel, the file pickers
// and a message line. Finish runs the wizard's writer and returns to the options screen only when
// it succeeded; a refusal or a failure is logged, shown on the form, and the wizard stays.
class ContentWizard : public MusicBeatState {
    RT_CLASS(ContentWizard)
  public:
    static constexpr const char* background = "assets/images/menuBGBlue.png";
    static constexpr const char* optionsScreen = "SaveDataState";

    rt::Ref<FlxButton> finishButton;
    rt::Ref<FlxButton> cancelButton;
    // What stopped the last Finish; empty until one fails.
    rt::Ref<FlxText> messageText;

    // Writes the new content, or raises an error saying what is wrong before anything is written.
    virtual void writeCharacters() = 0;
    void update(double elapsed) override;
    void destroy() override;

    void finish();
    void cancel();

  protected:
    using Store = std::function<void(ContentWizard&, const std::string&)>;
    using StoreMany = std::function<void(ContentWizard&, const std::vector<std::string>&)>;

    // The mouse and the background: the first steps of every form.
    void beginForm();
    // Finish and Cancel at their places, not yet added.
    void makeFinishAndCancel();
    void addMessageLine();
    // A new dialog on every click; the answer is stored unless it is a cancel or the wizard has
    // been left by then.
    void pickFile(Store store);
    void pickFiles(StoreMany store);
    // A button that opens the one-file picker.
    template <class Button> rt::Ref<Button> picker(double x, double y, const std::string& label, Store store);

  private:
    void leave();
    bool left_ = false;
};
