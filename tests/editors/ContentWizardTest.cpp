// The wizards' file pickers against a dialog whose answers the test hands over itself, so an
// answer can arrive after the wizard was left.
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/platform/FileDialog.h"
#include "engine/ui/FlxButton.h"
#include "runtime/Function.h"
#include "source/core/StateByName.h"
#include "source/editors/NewCharacterState.h"
#include "source/editors/NewSongState.h"
#include "source/editors/NewStageState.h"
#include "source/editors/NewWeekState.h"

#include <new>

#include <gtest/gtest.h>

namespace {

// Stands in for the real dialog: a request is noted in asked and its callback is held until the
// test calls answerAll, which lets a test choose the moment an answer arrives.
class HeldDialog : public FileDialog {
  public:
    void openFile(const std::string& title, const Filter& filter, Callback done) override {
        asked.push_back(title + " [" + filter.name + "]");
        held_.push_back(done);
    }
    void openFiles(const std::string& title, const Filter& filter, Callback done) override {
        asked.push_back(title + " [" + filter.name + "] many");
        held_.push_back(done);
    }
    // Held like the others but not noted in asked, so a save request would not show up in the list
    // of titles.
    void saveFile(const std::string&, const std::string&, Callback done) override { held_.push_back(done); }
    // Every open dialog answers with the paths, the oldest first.
    void answerAll(const std::vector<std::string>& paths) {
        for (auto& done : held_)
            answer(done, paths);
        // Cleared before poll(), so a request made while poll() runs stays held for the next
        // answerAll instead of being dropped.
        held_.clear();
        poll();
    }
    size_t open() const { return held_.size(); }
    // Each request's title and the name of its filter.
    std::vector<std::string> asked;

  private:
    std::vector<Callback> held_;
};

// Runs a headless game whose file dialog is a HeldDialog. FileDialog owns the dialog; dialog_ is a
// plain pointer to it and is valid only until TearDown takes the instance away.
class Pickers : public testing::Test {
  protected:
    void SetUp() override {
        FlxG::headless = true;
        auto owned = std::make_unique<HeldDialog>();
        dialog_ = owned.get();
        FileDialog::setInstance(std::move(owned));
        game_ = rt::make<FlxGame>(1280, 720, rt::Value(rt::make<FlxState>()));
        game_->step(1.0 / 60);
    }
    void TearDown() override {
        // The game reference is dropped first, while a dialog instance is still installed. The
        // next line destroys the HeldDialog, after which dialog_ must not be used.
        game_ = nullptr;
        FileDialog::setInstance(nullptr);
    }
    // Switches to the named state and steps one frame so that the switch has happened before the
    // state is read. If the state is not a T, the cast gives an empty Ref, which is why callers
    // begin with ASSERT_TRUE.
    template <class T> rt::Ref<T> open(const char* name) {
        FlxG::switchState(StateByName::make(name));
        game_->step(1.0 / 60);
        return rt::Ref<T>(dynamic_cast<T*>(game_->state.get()));
    }
    // Calls the button's handler directly, so no mouse input or button position is involved.
    static void click(FlxButton& button) { rt::callValue(button.onClick, {}); }

    HeldDialog* dialog_ = nullptr;
    rt::Ref<FlxGame> game_;
};

TEST_F(Pickers, EachClickOpensADialogTheLastAnswerWinsAndACancelKeepsThePick) {
    auto wizard = open<NewCharacterState>("NewCharacterState");
    ASSERT_TRUE(wizard);
    click(*wizard->mainPngButton);
    click(*wizard->mainPngButton);
    EXPECT_EQ(dialog_->open(), 2u);
    dialog_->answerAll({"/picked/second.png"});
    EXPECT_EQ(wizard->epicFiles->get("charpng").toString(), "/picked/second.png");
    click(*wizard->mainPngButton);
    // An empty list of paths is how a cancelled dialog answers, and it must not wipe the earlier
    // pick.
    dialog_->answerAll({});
    EXPECT_EQ(wizard->epicFiles->get("charpng").toString(), "/picked/second.png");
}

TEST_F(Pickers, AnAnswerAfterTheWizardWasLeftTouchesNothing) {
    // The Ref keeps the wizard alive after the game has left it, so its epicFiles can still be
    // read once the late answer has come.
    auto wizard = open<NewStageState>("NewStageState");
    ASSERT_TRUE(wizard);
    click(*wizard->mainPngButton);
    wizard->cancel();
    game_->step(1.0 / 60);
    // Makes sure that the wizard really was left; otherwise the answer below would be an ordinary
    // one and the test would prove nothing.
    ASSERT_NE(game_->state.get(), wizard.get());
    dialog_->answerAll({"/picked/back.png"});
    EXPECT_EQ(wizard->epicFiles->length(), 0);
}

// No dialog is answered here, so the requests of the four wizards pile up in asked in the order of
// the clicks. Only the stage picker takes several files, hence the "many" on its entry.
TEST_F(Pickers, EachPickerAsksWithItsTitleAndAFilterForItsKindOfFile) {
    auto character = open<NewCharacterState>("NewCharacterState");
    ASSERT_TRUE(character);
    for (FlxButton* button : {character->mainPngButton.get(), character->mainXmlButton.get(),
                              character->deadXmlButton.get(), character->iconButton.get()})
        click(*button);
    auto song = open<NewSongState>("NewSongState");
    ASSERT_TRUE(song);
    click(*dynamic_cast<FlxButton*>(song->diffButtons->members[0]));
    click(*song->instButton);
    click(*song->voiceButton);
    auto week = open<NewWeekState>("NewWeekState");
    ASSERT_TRUE(week);
    click(*week->mainPngButton);
    click(*week->mainXmlButton);
    auto stage = open<NewStageState>("NewStageState");
    ASSERT_TRUE(stage);
    click(*stage->mainPngButton);
    EXPECT_EQ(dialog_->asked,
              (std::vector<std::string>{
                  "Pick char.png [Images]", "Pick char.xml/txt [Atlases]", "Pick dead.xml [Atlases]",
                  "Pick icons [Images]", "Pick easy json [Charts]", "Pick Instruments [Sounds]",
                  "Pick Vocals [Sounds]", "Pick Week Png [Images]", "Pick Week Xml [Atlases]",
                  "Pick the stage files [Images and atlases] many"}));
}

// A writer that runs out of memory, as a huge pick once made it.
class StarvedWizard : public ContentWizard {
  public:
    void create() override {
        beginForm();
        makeFinishAndCancel();
        add(finishButton.get());
        addMessageLine();
        ContentWizard::create();
    }
    void writeCharacters() override { throw std::bad_alloc(); }
};

TEST_F(Pickers, AnyFailureOfTheWriterIsShownOnTheFormAndTheWizardStays) {
    FlxG::switchState(rt::make<StarvedWizard>());
    game_->step(1.0 / 60);
    auto* wizard = dynamic_cast<StarvedWizard*>(game_->state.get());
    ASSERT_TRUE(wizard);
    // Keeps whatever finish() prints out of the test's own output; the captured text is dropped on
    // purpose.
    testing::internal::CaptureStdout();
    wizard->finish();
    game_->step(1.0 / 60);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(game_->state.get(), wizard);
    // The text of bad_alloc is up to the standard library, so it is asked for rather than spelled
    // out.
    EXPECT_EQ(wizard->messageText->get_text(), std::bad_alloc().what());
    wizard->cancel();
    game_->step(1.0 / 60);
    // The game may have freed the wizard by now, so only the address is compared and nothing is
    // read through the pointer.
    EXPECT_NE(game_->state.get(), wizard) << "the form still leaves";
}

} // namespace
