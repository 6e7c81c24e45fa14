// The wizards' file pickers against a dialog whose answers the test hands over itself, so an
// answer can arrive after the wizard was left.
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/platform/FileDialog.h"
#include "engine/ui/FlxButton.h"
#include "runtime/Function.h"
#include "source/core/StateByName.h"
#include "source/editors/NewCharacterState.h"
#include "source/editors/NewStageState.h"

#include <gtest/gtest.h>

namespace {

class HeldDialog : public FileDialog {
  public:
    void openFile(const std::string&, const Filter&, Callback done) override { held_.push_back(done); }
    void openFiles(const std::string&, const Filter&, Callback done) override { held_.push_back(done); }
    void saveFile(const std::string&, const std::string&, Callback done) override { held_.push_back(done); }
    // Every open dialog answers with the paths, the oldest first.
    void answerAll(const std::vector<std::string>& paths) {
        for (auto& done : held_)
            answer(done, paths);
        held_.clear();
        poll();
    }
    size_t open() const { return held_.size(); }

  private:
    std::vector<Callback> held_;
};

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
        game_ = nullptr;
        FileDialog::setInstance(nullptr);
    }
    template <class T> rt::Ref<T> open(const char* name) {
        FlxG::switchState(StateByName::make(name));
        game_->step(1.0 / 60);
        return rt::Ref<T>(dynamic_cast<T*>(game_->state.get()));
    }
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
    dialog_->answerAll({});
    EXPECT_EQ(wizard->epicFiles->get("charpng").toString(), "/picked/second.png");
}

TEST_F(Pickers, AnAnswerAfterTheWizardWasLeftTouchesNothing) {
    auto wizard = open<NewStageState>("NewStageState");
    ASSERT_TRUE(wizard);
    click(*wizard->mainPngButton);
    wizard->cancel();
    game_->step(1.0 / 60);
    ASSERT_NE(game_->state.get(), wizard.get());
    dialog_->answerAll({"/picked/back.png"});
    EXPECT_EQ(wizard->epicFiles->length(), 0);
}

} // namespace
