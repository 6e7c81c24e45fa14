#pragma once

#include "engine/platform/FileDialog.h"
#include "engine/scene/FlxText.h"
#include "engine/ui/FlxButton.h"
#include "engine/ui/FlxUIInputText.h"
#include "source/rules/MusicBeatState.h"

#include <functional>
#include <string>
#include <vector>

class ContentBatch;

// The frame the four content wizards share: the background, Finish and Cancel, labelled fields in
// a left column and file pickers (each with the picked file's name beside it) in a right one, and
// a message line. Finish runs the wizard's writer and returns to the options screen only when it
// succeeded; a refusal or a failure is logged, shown on the form, and the wizard stays. A Finish
// that would replace content names it and writes nothing; Finish again on the unchanged form
// replaces it, keeping each replaced file beside it as <file>.bak.
class ContentWizard : public MusicBeatState {
    RT_CLASS(ContentWizard)
  public:
    static constexpr const char* background = "assets/images/menuBGBlue.png";
    static constexpr const char* optionsScreen = "SaveDataState";
    // The form's grid: rows from below the frame-rate overlay, labels, fields, then the pickers.
    static constexpr double firstRow = 60;
    static constexpr double rowHeight = 45;
    static constexpr double labelX = 20;
    static constexpr double fieldX = 180;
    static constexpr double fieldWidth = 150;
    static constexpr double pickerX = 420;
    static constexpr double pickedX = 520;
    static double rowY(int row) { return firstRow + rowHeight * row; }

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
    // The caption of a row of the left column, added at once.
    void label(int row, const std::string& text);
    // A labelled text box on a row of the left column, not yet added.
    rt::Ref<FlxUIInputText> field(int row, const std::string& caption, const std::string& initial);
    // A new dialog on every click; the answer is stored unless it is a cancel or the wizard has
    // been left by then.
    void pickFile(const std::string& title, const FileDialog::Filter& filter, Store store);
    void pickFiles(const std::string& title, const FileDialog::Filter& filter, StoreMany store);
    // A button on a row of the right column that opens the one-file picker for its label, with the
    // picked file's name beside it (added at once; the button is not).
    template <class Button>
    rt::Ref<Button> picker(int row, const std::string& label, const FileDialog::Filter& filter, Store store);
    // The text beside a picker's button that names what was picked, added at once.
    rt::Ref<FlxText> pickedName(int row);
    // Commits the batch, unless it would replace content and this is not a second Finish on the
    // same form: then it raises, naming what it would replace.
    void commit(const ContentBatch& batch);

  private:
    void leave();
    bool left_ = false;
    // The plan of the last Finish, when it was refused for what it would replace; the plan that the
    // running Finish confirms.
    std::string refusedPlan_;
    std::string askedPlan_;
};
